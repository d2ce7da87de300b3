#pragma once

#include <array>
#include <vector>

#include "engine/world.h"
#include "playtest/input_script.h"

namespace thistlewick::playtest {

// Random keys, touches and taps, leaning toward those that get somewhere.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}

  std::vector<InputEvent> next_input(World& world);

 private:
  void toggle_key(int key, std::vector<InputEvent>& events);
  void toggle_finger(World& world, std::vector<InputEvent>& events);

  Random random_;
  std::array<bool, key::kCount> keys_down_{};
  std::array<std::optional<Vec2>, 3> fingers_;
};

struct Rampage {
  uint64_t seed = 0;
  int frames = 0;
  // Left to itself a monkey does not get far. With a route it is put down again and again somewhere along it.
  std::optional<InputScript> route;
};

// Plays on in `world`, beginning again if the game is quit, and stops at the first dead end to say what it
// is.
std::optional<std::string> let_monkey_play(World& world, const Rampage& rampage);

}  // namespace thistlewick::playtest
