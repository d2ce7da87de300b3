#pragma once

#include "core/core_names.h"

namespace thistlewick {

// Null while she is dead, has won or is frozen.
inline Instance* find_witch(World& world) { return world.first(core_names(world).witch); }

// Without a witch it keeps its last motion.
inline void head_for_witch(World& world, Instance& self, double speed) {
  if (const Instance* witch = find_witch(world)) self.head_for(witch->position(), speed);
}

}  // namespace thistlewick
