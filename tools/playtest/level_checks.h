#pragma once

#include "playtest/route.h"

namespace thistlewick::playtest {

struct Verdict {
  bool is_in_the_game = true;       // else it was held to the rules of an ordinary level
  std::vector<std::string> faults;  // one line each, with the place where it has one
  int coins = 0;
  int checkpoints = 0;
  Journey journey;
};

// Holds a level and its route to all that can be checked of docs/making-a-level.md. The world has just
// started the room.
Verdict check_level(const World& start, const std::optional<InputScript>& route);

// Those in coin boxes included.
int coins_in(const Catalogue& catalogue, const Room& room);

}  // namespace thistlewick::playtest
