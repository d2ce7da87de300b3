#pragma once

#include <variant>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/ids.h"

namespace thistlewick {

enum class Blend : uint8_t {
  kNormal,
  kAdd,
  kSubtract,  // what is there, times one minus the colour drawn
  kOpaque,    // no blending at all
};

// How a sprite is drawn.
struct Look {
  Vec2 scale = {1, 1};
  double angle = 0;
  Colour tint = kWhite;
  double alpha = 1;
  Blend blend = Blend::kNormal;
};

// A rectangle of an atlas page. `area` is scaled, turned and moved to `at` as a shape is by its pose.
struct SpriteDraw {
  SpriteId sprite;
  int frame = 0;
  uint16_t page = 0;
  Vec2 texel;  // the top-left corner on the page of a rectangle the size of `area`
  Box area;
  Vec2 at;
  Look look;
};

struct Vertex {
  Vec2 at;
  Colour colour = kWhite;
  double alpha = 1;
  Vec2 uv;  // from 0 to 1 across a sprite when given to the canvas, across the page in the draw list
};

// A run of the list's vertices, three to a triangle.
struct TrianglesDraw {
  static constexpr uint16_t kUntextured = 0xffff;

  uint16_t page = kUntextured;
  Blend blend = Blend::kNormal;
  size_t first = 0;
  size_t count = 0;
};

// One picture, from back to front, in the coordinates of the screen.
struct DrawList {
  std::vector<std::variant<SpriteDraw, TrianglesDraw>> commands;
  std::vector<Vertex> vertices;

  void clear() {
    commands.clear();
    vertices.clear();
  }
};

}  // namespace thistlewick
