#pragma once

#include <string>
#include <vector>

#include "playtest/footholds.h"

namespace thistlewick::playtest {

// One of the things that a route does in turn.
struct Goal {
  enum class Task {
    kEnter,  // the area
    kMeet,   // make for the area until one of the kind is there
    kBeat,   // until none of the kind is left, or the prize has appeared
    kTake,   // touch one of the kind, so that it goes
    kLeave,  // by the exit in the area
  };

  Task task = Task::kEnter;
  Box area;
  KindId kind;
  KindId prize;
  std::string in_words;

  bool is_met(World& world) const;
};

// Those of the room's waypoints, and then its exit.
std::vector<Goal> goals_of(const World& world);

// How far she still is from one goal, in frames or what is worth as much.
class Guide {
 public:
  // `world` is as she sets out for the goal.
  Guide(const World& world, const Goal& goal);

  // False if not even her best jumps seem to lead there. Then it points the way that a bird would take.
  bool knows_a_way() const { return knows_a_way_; }
  double effort_left(World& world, Vec2 place) const;
  // How many of the coins along the way lie behind her when so much effort is left.
  double coins_passed(double effort_left) const;
  // -1 or 1, or 0 if neither side is better.
  int better_side(World& world, Vec2 place) const;
  bool leads_through_floor(Vec2 place) const;

 private:
  void flood_as_a_bird(const std::vector<int>& goal);
  void find_coins(World& world, const std::vector<int>& way);
  double effort_at(Vec2 place) const;

  Goal goal_;
  Footholds footholds_;
  std::vector<int> effort_;    // of each cell
  std::vector<double> coins_;  // the effort left at each, rising
  bool knows_a_way_ = true;
};

}  // namespace thistlewick::playtest
