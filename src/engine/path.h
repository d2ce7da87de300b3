#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/ids.h"

namespace thistlewick {

enum class Course { kStraight, kSmooth };

// A line through one or more points. A smooth one keeps its two ends and rounds the corners between.
class Path {
 public:
  Path(std::vector<Vec2> points, Course course, bool closed = false);

  const std::vector<Vec2>& points() const { return points_; }
  double length() const { return distances_.back(); }

  // The point at a share of its length: the first at or below 0, the last at or above 1.
  Vec2 at(double share) const;

  void add_point(Vec2 point);
  void remove_last_point();  // keeps the first

 private:
  void trace();
  void trace_to(Vec2 point);

  std::vector<Vec2> points_;
  Course course_;
  bool closed_;
  std::vector<Vec2> line_;
  std::vector<double> distances_;  // along the line, to each of its points
};

enum class PathEnd {
  kStop,
  kRestart,   // jumps back to the start
  kContinue,  // runs the same shape again from where it ended
  kReverse,
};

// Whether a path is moved to begin where its follower stands, or followed where it was drawn.
enum class PathPlace { kRelative, kAbsolute };

// An instance's progress along a path.
struct PathFollower {
  PathId path;
  PathEnd at_end = PathEnd::kStop;
  double speed = 0;      // 0 halts it where it is
  double progress = 0;   // from 0 to 1
  double direction = 0;  // of its last move
  Vec2 offset;

  // Goes one frame further, and says whether that brought it to an end.
  bool advance(const Path& course);
  Vec2 position(const Path& course) const { return course.at(progress) + offset; }
};

}  // namespace thistlewick
