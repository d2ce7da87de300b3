#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// How the particles of a kind are made: each draws its speed, direction, size and life between these.
struct ParticleType {
  double slowest = 0;  // pixels per frame
  double fastest = 0;
  double first_direction = 0;  // degrees
  double last_direction = 0;
  double gravity = 0;
  double smallest = 0;  // of a size of 1, which is 32 pixels across
  double largest = 0;
  int shortest_life = 0;  // frames
  int longest_life = 0;
};

// The fields of obj_rain, whose drops fall from around it, splash on solids and start again.
struct RainEmitter {
  double rain_range = 0;  // to either side
  int rain_drops = 0;
  std::vector<Vec2> rain;  // may hold more than are in use
  Colour water_col = Colour::hsv(10, 10, 140);
  SpriteId tex;  // of a drop
  // Its splashes, which go from water_col to white.
  ParticleType p1 = {.slowest = 4,
                     .fastest = 12,
                     .first_direction = 20,
                     .last_direction = 160,
                     .gravity = 0.2,
                     .smallest = 0.02,
                     .largest = 0.06,
                     .shortest_life = 2,
                     .longest_life = 6};
  bool rain_started = true;
  double rain_direction = 290;
  double rain_speed = 20;
  double rain_size = 3;
  double rain_length = 0.3;
};

// For every emitter. Refuses a count that is not from 1 to 5000.
bool rain_set_drop_count(World& world, int count);

}  // namespace thistlewick
