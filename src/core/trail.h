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

struct TrailFields : TrailStyle {
  Handle follow;  // clear it to let the trail go
  double x_offset = 0;
  std::vector<Vec2> points;  // the head first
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
