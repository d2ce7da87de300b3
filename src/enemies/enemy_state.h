#pragma once

#include <span>

#include "enemies/enemy_rules.h"

namespace thistlewick {

using Killers = std::span<const char* const>;
inline constexpr const char* kBothKillers[] = {"enemykill1_o", "enemykill2_o"};
inline constexpr const char* kSecondKiller[] = {"enemykill2_o"};
inline constexpr const char* kCrusher[] = {"crusher_o"};

// One state of an enemy: how it looks, and what it does about all that it runs into.
struct EnemyState {
  const char* kind;
  const char* sprite;
  std::optional<Hit> touch;  // without one, running into the witch does nothing by itself
  std::optional<Turn> turn;  // without one it passes the markers by
  Grounds lands_on;
  Killers killers;
  const char* parent = "obj_breakable_parent";  // which decides what each spell costs it
};

// A target for spells with those contacts. Its creation and its step are its family's to add. A change into
// it keeps the depth at which the enemy was drawn.
KindBuilder define_enemy_state(CatalogueBuilder& builder, const EnemyState& state, KindId killed_into = {});

}  // namespace thistlewick
