/*
 * Registers the kind of one state with a handler for each contact that its description fills in. A
 * state that lists killers needs killed_into, the kind it then becomes.
 */
#include "enemies/enemy_state.h"

namespace thistlewick {

KindBuilder define_enemy_state(CatalogueBuilder& builder, const EnemyState& state, KindId killed_into) {
  KindBuilder kind = builder.define(state.kind).parent(state.parent).sprite(state.sprite).keeps_depth();
  if (state.touch) strikes_on_touch(kind, *state.touch);
  if (state.turn) turns_at_markers(kind, *state.turn);
  lands_on(builder, kind, state.lands_on);
  for (const char* killer : state.killers) dies_on_touch(kind, {builder.kind(killer)}, killed_into);
  return kind;
}

}  // namespace thistlewick
