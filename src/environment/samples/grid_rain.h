#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// The fields of a rain maker, whose drops fall until they enter a cell that an obstacle occupies.
struct GridRain {
  struct Splash {
    Vec2 at;
    int drop_ani = 0;
  };

  double gridsize = 16;
  int strength = 1;  // drops per frame
  int columns = 0;
  int rows = 0;
  std::vector<bool> grid;
  std::vector<Vec2> falling;  // the oldest first
  std::vector<Splash> splashing;
};

}  // namespace thistlewick
