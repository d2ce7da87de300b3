#pragma once

#include <optional>

#include "playtest/input_script.h"
#include "playtest/solver_goals.h"

namespace thistlewick::playtest {

// The keys that are held throughout one step.
struct Keys {
  int8_t side = 0;
  bool jump = false;
  bool cast = false;
  bool down = false;
};

// Writes the input that begins a step in the world's next frame: the change of keys, and a tap if a page
// holds her.
void write_step(World& world, Keys before, Keys now, InputScript& script);

// Whether she could begin a fresh jump.
bool has_footing(Instance& witch);

// One thing that a player might try from where she stands: wait, run up, jump, jump again, steer and land.
class Manoeuvre {
 public:
  // Runs on toward the goal.
  static Manoeuvre run(int side);
  // The more has failed here already, the longer it may wait and the odder it may be.
  static Manoeuvre at_random(World& world, const Guide& guide, bool is_fight, int failures, Random& random);

  // Nothing once it is over.
  std::optional<Keys> next_keys(World& world, Keys held);

 private:
  static constexpr int kNever = 1000;

  int side_in_flight(World& world, const Instance& witch) const;

  // The plan, in steps.
  int wait_ = 0;
  int run_up_ = 0;
  bool jumps_ = false;
  bool drops_ = false;
  bool climbs_ = false;
  int second_jump_ = kNever;  // these three count from the take-off
  int rises_straight_ = 0;
  int turn_ = kNever;
  int faces_ = 0;  // the way that she turns before she waits, to cast at a foe
  int side_ = 0;
  int side_after_turn_ = 0;
  Handle landing_;  // which she steers for
  enum class Wand { kIdle, kHeld, kCasting } wand_ = Wand::kHeld;

  int step_ = 0;
  int flight_ = 0;
};

}  // namespace thistlewick::playtest
