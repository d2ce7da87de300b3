#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// The fields of obj_rain, whose drops fall from around it, splash on solids and start again.
struct RainEmitter {
  double rain_range = 0;  // to either side
  int rain_drops = 0;
  std::vector<Vec2> rain;  // may hold more than are in use
  Colour water_col = Colour::hsv(10, 10, 140);
  bool rain_started = true;
  double rain_direction = 290;
  double rain_speed = 20;
  double rain_size = 3;
  double rain_length = 0.3;
};

// For every emitter. Refuses a count that is not from 1 to 5000.
bool rain_set_drop_count(World& world, int count);

}  // namespace thistlewick
