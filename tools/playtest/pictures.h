#pragma once

#include <filesystem>
#include <string>

#include "engine/world.h"
#include "playtest/input_script.h"

namespace thistlewick::playtest {

void save_screenshot(const World& world, const std::filesystem::path& png);

struct MapOptions {
  bool boxes = false;  // collision shapes and markers
  double scale = 0;    // 0 chooses one that suits the room
  std::vector<Vec2> route;
};
// The whole room as it stands. A long room is cut into rows.
void save_map(World& world, const MapOptions& options, const std::filesystem::path& png);

// Whole rooms, one above another at one scale and each under its label, as wide as the widest fits.
void save_maps_of_levels(std::vector<std::pair<std::string, World>>& levels,
                         const std::filesystem::path& png);

// Screenshots at even distances along a route, at half size and three across, each with her place.
void save_tour(World world, const InputScript& route, int shots, const std::filesystem::path& png);

// The sprites whose names match a shell pattern, frame by frame, with origin and collision shape.
void save_sheet(const Catalogue& catalogue, const std::string& pattern, const std::filesystem::path& png);

// Bands of creatures, each standing on its kind's name, as a list says: docs/cast.txt draws docs/cast.png.
void save_cast(const Catalogue& catalogue, const std::filesystem::path& list,
               const std::filesystem::path& png);

}  // namespace thistlewick::playtest
