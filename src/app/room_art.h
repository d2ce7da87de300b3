#pragma once

#include <vector>

#include "engine/world.h"

namespace thistlewick {

// Whether any level may draw from the page, whatever it holds: the witch, the counters, the overlays.
bool serves_every_level(const Page& page);

// For each page of the catalogue, whether the room is likely to draw from it.
std::vector<bool> pages_for(World& world);

}  // namespace thistlewick
