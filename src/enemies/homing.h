#pragma once

#include "enemies/enemy_rules.h"

// A flyer's attack: straight for where the witch was, through walls and markers, taking a new aim now and
// then. It never gives up.
namespace thistlewick {

inline constexpr double kHomingSpeed = 4;

struct Homing {
  double bounce = 0;  // of the multi-stomp
  Hit hurt;
  Art art = Art::kFacesRight;
  double later_speed = kHomingSpeed;  // from its second aim on
  double dies_at = 1;
};

// For the creation step of a kind that homes in.
void start_homing(World& world, Instance& self);
void homes_in(KindBuilder kind, const Homing& homing, KindId death);

}  // namespace thistlewick
