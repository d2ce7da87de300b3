#pragma once

#include <optional>
#include <ostream>

#include "engine/world.h"
#include "playtest/input_script.h"

namespace thistlewick::playtest {

struct SolverOptions {
  double seconds = 60;          // of the processor's time
  uint64_t luck = 0;            // of the search, not of the game: another number finds another route
  bool has_slow_hands = false;  // keys change only half as often as a route's may
  bool heeds_waypoints = true;
};

// Searches for a route from a world that has just started its room. It tells `log` how it is getting on, and
// if it fails, where it got stuck.
std::optional<InputScript> solve(const World& start, const SolverOptions& options, std::ostream& log);

}  // namespace thistlewick::playtest
