#pragma once

#include <vector>

#include "engine/world.h"

namespace thistlewick::playtest {

// Whether it is a solid that never moves, breaks or goes away.
bool is_bedrock(const World& world, const Instance& instance);

// Whether she loses a life within a few frames of being put there.
bool hurts_to_be_at(World world, Vec2 place);

// A copy of the world that plays on without the witch, so that nothing in it is set off.
World without_witch(const World& world);

// A room as a grid of the places where her feet can be, and what she would meet in each.
class Footholds {
 public:
  static constexpr double kColumnWidth = 32;
  static constexpr double kRowHeight = 16;

  enum Mark : uint8_t {
    kBlocked = 1,
    kDeadly = 2,
    kFloor = 4,      // ends a fall
    kFleeting = 8,   // a floor at times: a mover comes by, or what stands here can break
    kGrip = 16,      // she can rise from here: beside a wall, or in water
    kObstacle = 32,  // in her way until it is broken or gone
    kFooting = kFloor | kFleeting | kGrip,
  };

  // Lets a copy of the world run for a while, to see where its platforms go.
  explicit Footholds(const World& world);

  int cell_count() const { return columns_ * rows_; }
  // The step from a cell to the one below it. Its neighbours to the sides are one less and one more.
  int down() const { return columns_; }
  bool has(int cell, unsigned marks) const { return (marks_[static_cast<size_t>(cell)] & marks) != 0; }
  bool is_at_bottom(int cell) const;

  // Both of her origin.
  int cell_at(Vec2 position) const;
  Vec2 position_of(int cell) const;
  // The cells in which her box overlaps the area.
  std::vector<int> cells_touching(const Box& area) const;

  double gravity() const { return gravity_; }

 private:
  void mark(const Box& area, Mark mark);
  void mark_top(const Box& box, Mark mark);
  void mark_fixtures(World& world);
  void mark_water(World& world);
  void mark_platforms(World& world);

  int columns_;
  int rows_;
  std::vector<uint8_t> marks_;
  double gravity_ = 0;
};

}  // namespace thistlewick::playtest
