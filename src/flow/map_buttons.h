#pragma once

#include <optional>
#include <span>

namespace thistlewick {

// A breakable button of the episode select or of a world map.
struct MapButton {
  const char* name;
  const char* sprite;  // frame 0 its locked look, where it has a gate
  std::optional<int> room;
  std::optional<double> gate;  // the gold that opens it, which is also painted on its locked look
};

// All but the tutorial's.
std::span<const MapButton> map_buttons();

}  // namespace thistlewick
