#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// The fields of a rain maker, whose drops fall until they enter a cell that an obstacle occupies.
struct GridRain {
  struct Drop {
    double drop_x = 0;
    double drop_y = 0;
    int drop_ani = 0;  // the frame of its splash

    friend bool operator==(const Drop&, const Drop&) = default;
  };

  double gridsize = 16;
  int strength = 1;  // drops per frame
  int columns = 0;
  int rows = 0;
  std::vector<bool> grid;
  std::vector<Drop> list;   // the falling drops, the oldest first
  std::vector<Drop> list2;  // the splashing ones, the oldest first
};

}  // namespace thistlewick
