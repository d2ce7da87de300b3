/*
 * Tests convex shapes of a few corners for overlap. Placing a shape builds a new one from its
 * moved corners, with its bounds worked out afresh. An overlap is tested on the bounds first, and
 * only then along the edges of both shapes.
 */
#include "engine/shape.h"

#include <limits>

#include "engine/ranges.h"

namespace thistlewick {
namespace {

// Starts inside out, so that the first corner sets both ends.
struct Extent {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
};

Extent extent_along(Vec2 axis, std::span<const Vec2> corners) {
  Extent extent;
  for (const Vec2 corner : corners) {
    const double along = corner.x * axis.x + corner.y * axis.y;
    extent = {std::min(extent.low, along), std::max(extent.high, along)};
  }
  return extent;
}

}  // namespace

Shape::Shape(const Box& box)
    : bounds_(box),
      corner_count_(4),
      corners_{{box.top_left(), {box.right, box.top}, box.bottom_right(), {box.left, box.bottom}}} {}

// Needs at least one corner, and drops those beyond `kMostCorners`. They must run around the
// outline, since neighbours in the list are taken as edges.
Shape::Shape(std::span<const Vec2> corners)
    : bounds_(Box::between(corners.front(), corners.front())),
      corner_count_(std::min(corners.size(), kMostCorners)) {
  std::copy_n(corners.begin(), corner_count_, corners_.begin());
  for (const Vec2 corner : this->corners()) bounds_ = bounds_.including(corner);
  // True only if the corners equal those of the bounds in the same order, from the top left.
  is_box_ = ranges::equal(this->corners(), Shape(bounds_).corners());
}

Shape Shape::at(const Pose& pose) const {
  const Vec2 turn = heading(pose.angle);
  std::array<Vec2, kMostCorners> placed;
  // Scales and turns about the shape's own origin before moving it; moving first would swing it
  // around the room's.
  ranges::transform(corners(), placed.begin(),
                    [&](Vec2 corner) { return turned(corner * pose.scale, turn) + pose.position; });
  return Shape(std::span(placed.data(), corner_count_));
}

// Two convex shapes are apart exactly if a line along an edge of one of them runs between the two.
bool Shape::is_parted_from(const Shape& other) const {
  for (size_t i = 0; i < corner_count_; ++i) {
    const Vec2 edge = corners_[(i + 1) % corner_count_] - corners_[i];
    // A repeated corner makes an edge without length, which has no direction and would divide by
    // 0.
    if (edge == Vec2{}) continue;
    // At right angles to the edge and of length 1, so that the tolerance below is measured in the
    // units of the corners.
    const Vec2 axis = Vec2{-edge.y, edge.x} * (1 / length(edge));
    const Extent mine = extent_along(axis, corners());
    const Extent theirs = extent_along(axis, other.corners());
    // Touching counts as apart: 0 to 10 and 10 to 20 do not overlap.
    if (approx::at_most(mine.high, theirs.low) || approx::at_most(theirs.high, mine.low)) return true;
  }
  return false;
}

bool Shape::overlaps(const Shape& other) const {
  // Each call tries only the edges of its own shape, so both are needed.
  return bounds_.overlaps(other.bounds_) && !is_parted_from(other) && !other.is_parted_from(*this);
}

bool Shape::contains(Vec2 point) const {
  // The point is tested as a tiny box, whose size must stay well above the tolerance of 0.00001.
  constexpr double kSpeck = 0.01;
  return overlaps(Shape(Box::sized(point.x, point.y, kSpeck, kSpeck)));
}

}  // namespace thistlewick
