#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// The look of a ribbon that follows its owner. The texture must be untrimmed.
struct TrailStyle {
  SpriteId sprite;
  int index = 0;
  int num_steps = 1;            // the most points that it keeps, one for each frame
  double scroll = 0;            // texture widths per frame, from the head toward the tail
  double image_y_offset = 0.5;  // the share of its width that lies on the left
  double x_scale = 1;    // sprite widths per repeat; 0 stretches the texture once over the whole ribbon
  double y_scale = 1;    // its width, in sprite heights
  double precision = 4;  // the shortest segment, in pixels
  double alpha = 1;
  bool fade = false;       // toward the tail
  bool pinch_end = false;  // narrows toward the tail
  Colour trail_colour = kWhite;
  double no_show_distance = 0;  // how much of the head is left out
};

// The two short ways to a style. Both are white and hide none of the head; the first also keeps its texture
// still, anchored in the middle, at plain scales and a precision of 4.
constexpr TrailStyle scr_create_trail(int num_steps, double alpha, bool fade, bool pinch_end) {
  return {.num_steps = num_steps, .alpha = alpha, .fade = fade, .pinch_end = pinch_end};
}
constexpr TrailStyle scr_create_trail_ext(int num_steps, double scroll, double anchor, double x_scale,
                                          double y_scale, double precision, double alpha, bool fade,
                                          bool pinch_end) {
  return {.num_steps = num_steps,
          .scroll = scroll,
          .image_y_offset = anchor,
          .x_scale = x_scale,
          .y_scale = y_scale,
          .precision = precision,
          .alpha = alpha,
          .fade = fade,
          .pinch_end = pinch_end};
}

struct TrailFields : TrailStyle {
  Handle follow;              // clear it to let the trail go
  double image_x_offset = 0;  // the scroll, negated: what x_offset gains every frame
  double x_offset = 0;        // the texture's shift so far, in texture widths
  std::vector<Vec2> points;   // the head first
};

// Makes an obj_trail. It outlives its owner by num_steps - 1 frames, shrinking from its tail.
Instance& scr_create_trail_full(World& world, const Instance& owner, const TrailStyle& style);

// The two-layer trail of spells and of things like them: a core and a glow, both behind the owner.
struct TrailPair {
  Colour core = kWhite;
  Colour glow;
  int points = 10;
  double core_width = 2;
  double glow_width = 2;
};
void attach_trail_pair(World& world, const Instance& owner, const TrailPair& pair);

}  // namespace thistlewick
