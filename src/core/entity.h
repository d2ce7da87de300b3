#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// A speed that is spent in whole pixels, with the fractions carried over to the next frame.
struct PixelMotion {
  struct Steps {
    int x;
    int y;
  };

  double vx = 0;
  double vy = 0;
  double cx = 0;
  double cy = 0;

  Steps take_whole_pixels();
};

// The fields of an oParEntity: a body that stands on solids and jump-through platforms, and that movers
// carry.
struct EntityFields : PixelMotion {
  bool onGround = false;  // these three as they were at the start of the frame
  bool cLeft = false;
  bool cRight = false;
  Handle platformTarget;  // what it stands on
  Handle wallTarget;      // the wall that last touched its side, however long ago
};

inline EntityFields& entity(Instance& body) { return body.fields<EntityFields>(); }

// The value moved toward the target by the step, but not past it.
constexpr double Approach(double value, double target, double step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

bool OnGround(World& world, const Instance& body);

// Whether the body, if it stood at `place`, would overlap any of the family but the excepted one.
bool PlaceMeetingException(World& world, const Instance& body, Vec2 place, KindId family,
                           const Instance& excepted);

// Moves a body that overlaps a solid to the nearest place, a few pixels away at most, where it overlaps none.
// False, leaving it where it is, when there is no such place.
bool squeeze_out(World& world, Instance& body);

// Its creation and begin step.
void feel_surroundings(World& world, Instance& body);
// Its end step. It is destroyed if that takes it out of the room.
void move_entity(World& world, Instance& body);

}  // namespace thistlewick
