/*
 * Resolves the shared names first, then runs the define function of each group in turn, all of
 * them adding to the one builder passed in.
 */
#include "core/definitions.h"
#include "core/core_names.h"

namespace thistlewick {

void define_core(CatalogueBuilder& builder) {
  builder.resolve<CoreNames>();
  define_markers(builder);
  define_entities(builder);
  define_witch(builder);
  define_pickups(builder);
  define_trails(builder);
  define_spells(builder);
  define_targets(builder);
  define_transition(builder);
  define_hud(builder);
  define_touch_buttons(builder);
  define_death_and_retry(builder);
  define_pauses(builder);
}

}  // namespace thistlewick
