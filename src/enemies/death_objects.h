#pragma once

#include <optional>
#include <variant>

#include "core/markers.h"

// The states that enemies end in. None of them touches the witch or drops anything. Like every state of an
// enemy, each keeps the depth at which the enemy was drawn, unless its creation step sets another.
namespace thistlewick {

// What a death object makes of the motion that the enemy had.
enum class Momentum {
  kKept,
  kStopped,
  kSidewaysStopped,
  kSinks,  // straight down at 2 px a frame
};

// Falls to the ground and lies there.
struct Corpse {
  const char* kind;
  const char* sprite;
  Momentum momentum = Momentum::kStopped;
  std::optional<double> animation_speed;
  std::optional<int> holds_frame;  // without one it keeps looping
  Grounds lands_on;
  bool stays_outside_room = false;
  bool keeps_gravity = false;  // so one that has lost it lies where it died
  std::optional<int> depth;    // without one it keeps that of the enemy
};

// Falls through everything, in front of it all.
struct TumblingDeath {
  const char* kind;
  const char* sprite;
  Momentum momentum = Momentum::kStopped;
  std::optional<double> animation_speed;
  std::optional<int> holds_frame;
  double spin = 0;
  bool spin_mirrors = false;  // it turns the other way while it faces left
  int first_frame = 0;
  std::optional<int> depth = kInFrontOfAll;
};

// Drifts on as the enemy did while its animation plays once, which ends in nothing to see.
struct BareDeath {
  const char* kind;
  const char* sprite;
};

using Death = std::variant<Corpse, TumblingDeath, BareDeath>;

KindBuilder define_death(CatalogueBuilder& builder, const Death& death);

}  // namespace thistlewick
