#pragma once

#include "environment/liquid.h"

// The layers from which its owner paints a body of liquid. Only the nodes in and near the view are drawn.
namespace thistlewick {

// In front of whatever swims.
inline constexpr int kLiquidDepth = -100;

struct Gradient {
  Colour top = kWhite;
  Colour bottom = kWhite;
  double top_alpha = 1;
  double bottom_alpha = 1;
  Blend blend = Blend::kNormal;
};

// The whole body, and then its bubbles.
void liquid_draw(Canvas& canvas, Instance& body, const Gradient& gradient);
// The whole body, with so many copies of the texture stretched over it: any number across, at most one down.
void liquid_draw_texture(Canvas& canvas, Instance& body, SpriteId texture, int frame,
                         const Gradient& gradient, Vec2 copies = {1, 1});
// A ribbon between the wave, which takes the top colour, and its mirror image.
void liquid_draw_surface(Canvas& canvas, Instance& body, double y_offset, const Gradient& gradient);
// A band that follows the surface.
void liquid_draw_surface_texture(Canvas& canvas, Instance& body, SpriteId texture, double y_offset,
                                 double thickness, const Gradient& gradient);

}  // namespace thistlewick
