#pragma once

#include "playtest/footholds.h"

namespace thistlewick::playtest {

// Every way in which she can run, jump, climb and fall from some cells of a room, at her best and with
// nothing to hurt her. It is a model of her on the grid, in ticks: the time that she takes to run across one
// column.
class Reach {
 public:
  static constexpr int kNever = 1'000'000;

  Reach(const Footholds& footholds, const std::vector<int>& starts, double first_jump);

  bool includes(int cell) const { return first_state_[static_cast<size_t>(cell)] != kNone; }
  // Whether she can leave the room through its bottom there, without meeting a kill zone.
  bool falls_out_at(int cell) const {
    return includes(cell) && footholds_.is_at_bottom(cell) && !footholds_.has(cell, Footholds::kFloor);
  }

  struct Ways {
    std::vector<int> effort;  // from each cell to the goal, in frames and more for what is risky; or kNever
    std::vector<int> best;    // the cells of the easiest way from the start
  };
  Ways ways_to(const std::vector<int>& goal, int start) const;

 private:
  static constexpr int kNone = -1;
  static constexpr int kStanding = 0;

  // One tick of a jump or a fall.
  struct Phase {
    int rows = 0;  // that it takes her down
    int next = 0;
    int at_ceiling = 0;
    int on_jump = kNone;
    int jump_effort = 0;
    int effort = 0;
  };
  struct State {
    int cell;
    int phase;
  };

  int add_arc(double lift, int on_jump, int jump_effort);
  template <class Visit>
  void for_each_move(State from, const Visit& visit) const;
  template <class Visit>
  void fly(int cell, int phase, int effort, const Visit& visit) const;
  size_t index_of(State state) const {
    return static_cast<size_t>(first_state_[static_cast<size_t>(state.cell)] + state.phase);
  }

  const Footholds& footholds_;
  std::vector<Phase> phases_;
  int first_jump_ = 0;
  int last_jump_ = 0;
  int walk_off_ = 0;
  std::vector<int> first_state_;  // of each cell that she gets to; its phases follow
  std::vector<bool> is_reached_;
  std::vector<State> reached_;
};

}  // namespace thistlewick::playtest
