#pragma once

#include <array>
#include <span>

#include "engine/geometry.h"

namespace thistlewick {

// Where a shape stands: scaled and mirrored about its origin, then turned, then moved.
struct Pose {
  Vec2 position;
  Vec2 scale = {1, 1};
  double angle = 0;
};

// A box that holds `area` in that pose: tight unless it is turned, and quick to find.
inline Box reach_of(const Box& area, const Pose& pose) {
  const Box scaled = Box::between(area.top_left() * pose.scale, area.bottom_right() * pose.scale);
  if (pose.angle == 0) return scaled.moved(pose.position);
  const double radius = std::max(-scaled.left, scaled.right) + std::max(-scaled.top, scaled.bottom);
  return Box::between(pose.position, pose.position).grown(radius);
}

// A box or a convex polygon around an origin.
class Shape {
 public:
  static constexpr size_t kMostCorners = 8;

  explicit Shape(const Box& box = {});
  explicit Shape(std::span<const Vec2> corners);

  std::span<const Vec2> corners() const { return {corners_.data(), corner_count_}; }
  const Box& bounds() const { return bounds_; }

  Shape at(const Pose& pose) const;
  Box bounds_at(const Pose& pose) const {
    return pose.angle == 0 ? reach_of(bounds_, pose) : at(pose).bounds_;
  }
  // Whether the bounds say all that there is to say.
  bool is_upright_box_at(const Pose& pose) const { return is_box_ && pose.angle == 0; }

  bool overlaps(const Shape& other) const;
  bool contains(Vec2 point) const;

 private:
  bool is_parted_from(const Shape& other) const;

  Box bounds_;
  bool is_box_ = true;
  size_t corner_count_ = 0;
  std::array<Vec2, kMostCorners> corners_;
};

}  // namespace thistlewick
