#pragma once

#include <cstdint>
#include <vector>

#include "bake/drawing.h"

namespace thistlewick::bake {

// One rendered frame of a sprite, cut down to the pixels that show.
struct Cel {
  int left = 0;  // of its top-left pixel, from the sprite's origin
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, row by row

  // The first of the wholly opaque rows that the cel ends in; its height if the last row lets light through.
  int first_opaque_row() const;
};

Cel render_cel(const Drawing& drawing, const SpriteRecipe& sprite, int frame);

}  // namespace thistlewick::bake
