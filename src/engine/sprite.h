#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shape.h"

namespace thistlewick {

// A picture file of an atlas.
struct Page {
  std::string file;  // relative to the folder of the sprite list
  int width = 0;
  int height = 0;
};

// One frame of a sprite, trimmed to the pixels that show.
struct Cel {
  uint16_t page = 0;
  Vec2 texel;              // its top-left corner on the page
  Box area;                // what it covers, around the sprite's origin
  double opaque_from = 0;  // from this y down to area.bottom nothing shows through
};

struct Sprite {
  std::string name;
  Box frame;  // its untrimmed edges around its origin
  double speed = 1;
  Shape shape;
  std::vector<Cel> cels;

  double width() const { return frame.width(); }
  double height() const { return frame.height(); }
  int frame_count() const { return static_cast<int>(cels.size()); }

  // Frames wrap around.
  const Cel& cel(int index) const {
    return cels[static_cast<size_t>((index % frame_count() + frame_count()) % frame_count())];
  }
};

// What the bake writes to sprites.txt, one entry a line:
//   atlas FOLDER
//   page FILE WIDTH HEIGHT
//   sprite NAME LEFT TOP RIGHT BOTTOM SPEED [X Y of each corner of the collision shape]
//   cel PAGE_OF_THE_ATLAS X Y WIDTH HEIGHT LEFT TOP FIRST_OPAQUE_ROW
struct SpriteList {
  std::vector<Page> pages;
  std::vector<Sprite> sprites;

  static SpriteList parse(std::string_view text, const std::string& file);
};

}  // namespace thistlewick
