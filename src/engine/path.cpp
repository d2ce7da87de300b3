/*
 * Turns corner points into a line of short steps with the distance from the start to each, and
 * moves followers along it. Every change of the points traces the whole line anew, since the
 * length and the lookup by share read only the traced line. A follower keeps its progress as a
 * share of that length.
 */
#include "engine/path.h"

#include <utility>

#include "engine/ranges.h"

namespace thistlewick {

Path::Path(std::vector<Vec2> points, Course course, bool closed)
    : points_(std::move(points)), course_(course), closed_(closed) {
  trace();
}

void Path::add_point(Vec2 point) {
  points_.push_back(point);
  trace();
}

void Path::remove_last_point() {
  if (points_.size() > 1) points_.pop_back();
  trace();
}

void Path::trace_to(Vec2 point) {
  distances_.push_back(line_.empty() ? 0 : distances_.back() + distance(line_.back(), point));
  line_.push_back(point);
}

void Path::trace() {
  constexpr size_t kStepsPerCorner = 8;
  const size_t count = points_.size();
  line_.clear();
  distances_.clear();
  line_.reserve(count * (kStepsPerCorner + 1) + 1);
  distances_.reserve(line_.capacity());

  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = points_[i];
    if (course_ == Course::kStraight || (!closed_ && (i == 0 || i + 1 == count))) {
      trace_to(corner);
      continue;
    }
    // A parabola from the middle of one side to the middle of the next.
    const Vec2 from = lerp(points_[(i + count - 1) % count], corner, 0.5);
    const Vec2 to = lerp(corner, points_[(i + 1) % count], 0.5);
    for (size_t step = 0; step <= kStepsPerCorner; ++step) {
      const double share = static_cast<double>(step) / kStepsPerCorner;
      // Share 0 gives `from` and 1 gives `to`, where the next curve begins, so neighbouring curves
      // put the same point into the line twice, at the same distance.
      trace_to(lerp(lerp(from, corner, share), lerp(corner, to, share), share));
    }
  }
  // Adds the side back to the start, which the length must include.
  if (closed_) trace_to(line_.front());
}

Vec2 Path::at(double share) const {
  const double along = std::max(share, 0.0) * length();
  // Finds the first distance beyond `along`, which skips doubled points, so the division below is
  // never by 0. With distances 0, 3 and 7, a share of 0.5 is 3.5 along and lies 0.125 into the
  // last step.
  const auto next = static_cast<size_t>(ranges::upper_bound(distances_, along) - distances_.begin());
  if (next == line_.size()) return line_.back();
  return lerp(line_[next - 1], line_[next],
              (along - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
}

bool PathFollower::advance(const Path& course) {
  if (speed == 0 || course.length() == 0) return false;
  progress += speed / course.length();
  const double end = speed > 0 ? 1 : 0;
  const double beyond = std::abs(progress - end);
  // The product is negative while the end lies ahead, whichever way the follower goes. The margin
  // counts a sum that rounding left just short as arrived.
  if ((progress - end) * speed < -1e-9) return false;

  const double forward = speed > 0 ? 1 : -1;
  switch (at_end) {
    case PathEnd::kStop:
      progress = end;
      path = {};
      break;
    case PathEnd::kContinue:
      // Shifts by the way from start to end, so that the next run begins where this one ended.
      offset += course.at(end) - course.at(1 - end);
      [[fallthrough]];
    case PathEnd::kRestart:
      // The overshoot is kept: 1.03 becomes 0.03 forwards, and -0.03 becomes 0.97 backwards.
      progress = 1 - end + forward * std::fmod(beyond, 1);
      break;
    case PathEnd::kReverse:
      progress = end - forward * std::fmod(beyond, 1);
      speed = -speed;
      break;
  }
  return true;
}

}  // namespace thistlewick
