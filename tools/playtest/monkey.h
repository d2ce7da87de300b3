#pragma once

#include <array>
#include <vector>

#include "engine/world.h"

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

}  // namespace thistlewick::playtest
