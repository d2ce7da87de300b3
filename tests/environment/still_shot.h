#pragma once

#include "rig.h"

namespace thistlewick {

// Lays a shot of one of the eight kinds that targets tell apart on the target, and plays the frame of the
// hit.
inline void shoot(Rig& rig, const std::string& target, const std::string& shot = "spellshotE_o") {
  rig.create(shot, rig.first(target).bbox().centre())
      .set_sprite(rig.world.catalogue().find_sprite("shootest"));
  rig.play();
}

}  // namespace thistlewick
