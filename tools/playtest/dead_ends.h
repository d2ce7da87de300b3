#pragma once

#include <optional>
#include <string>

#include "engine/world.h"

namespace thistlewick::playtest {

// Watches a game, frame by frame, for states that a player could not get out of.
class DeadEndWatch {
 public:
  // What is wrong and where, once it has lasted too long to be a passing moment.
  std::optional<std::string> look_at(World& world);

 private:
  int frames_with_nothing_to_do_ = 0;
  int frames_in_terrain_ = 0;
  int frames_of_wipe_ = 0;
  int room_ = -1;
};

}  // namespace thistlewick::playtest
