/*
 * Provides plane arithmetic on small values: Vec2 serves for points, offsets and sizes, and Box
 * for upright rectangles. heading and direction_of convert between angles and vectors, and both
 * flip the sign of y because the screen counts downward. A Box stores its edges, and nothing
 * forces them into order, so it can be inside out, which is_empty reports as empty.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reals.h"

// Distances are pixels, with y growing downward. Angles are degrees, counter-clockwise as seen on screen.
namespace thistlewick {

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

inline constexpr double kRight = 0;
inline constexpr double kUp = 90;
inline constexpr double kLeft = 180;
inline constexpr double kDown = 270;

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
// The share is not clamped: from 10 to 20, a share of 1.5 gives 25.
constexpr Vec2 lerp(Vec2 from, Vec2 to, double share) { return from + (to - from) * share; }
inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(Vec2 a, Vec2 b) { return length(a - b); }

// The unit vector of a direction, exact along the axes.
inline Vec2 heading(double degrees) {
  if (degrees == kDown) return {0, 1};
  // The computed cosine of 90 degrees is about 6e-17, not 0, and would make something that moves
  // straight up drift sideways.
  const auto exact = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
  return {exact(std::cos(radians(degrees))), exact(-std::sin(radians(degrees)))};
}

// From 0 up to 360.
inline double direction_of(Vec2 v) {
  if (v == Vec2{}) return 0;
  const double degrees = std::atan2(-v.y, v.x) / radians(1);
  // atan2 answers from -180 to 180: straight down, {0, 1}, comes out as -90 and becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

// `v` turned by the angle whose heading is `turn`.
constexpr Vec2 turned(Vec2 v, Vec2 turn) {
  // Works like multiplying complex numbers, so `turn` must have length 1, or the result is scaled
  // too. {1, 0} turned by heading(90), which is {0, -1}, gives {0, -1}.
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box sized(double x, double y, double width, double height) {
    return {x, y, x + width, y + height};
  }
  static constexpr Box between(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 top_left() const { return {left, top}; }
  constexpr Vec2 bottom_right() const { return {right, bottom}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool is_empty() const { return right <= left || bottom <= top; }
  constexpr Box moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  // The left and top edges belong to the box and the others do not, so a point on the edge between
  // two neighbours lies in just one of them.
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  // Boxes that only share an edge do not overlap.
  constexpr bool overlaps(const Box& other) const {
    return approx::less(left, other.right) && approx::less(other.left, right) &&
           approx::less(top, other.bottom) && approx::less(other.top, bottom);
  }
  // Boxes that do not meet give one that is inside out: 0 to 10 clipped to 20 to 30 has left 20
  // and right 10, a width of -10.
  constexpr Box clipped_to(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  constexpr Box including(Vec2 p) const {
    return {std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y)};
  }
};

// 0 while they overlap.
inline double gap_between(const Box& a, const Box& b) {
  // An axis on which the boxes overlap adds 0; gaps of 3 across and 4 down give 5.
  return length({std::max({a.left - b.right, b.left - a.right, 0.0}),
                 std::max({a.top - b.bottom, b.top - a.bottom, 0.0})});
}

// The size of the view and of the GUI layer.
inline constexpr Box kScreen = {0, 0, 1280, 720};

}  // namespace thistlewick
