#pragma once

#include <vector>

#include "engine/world.h"

namespace thistlewick {

// For each page of the catalogue, whether the room is likely to draw from it.
std::vector<bool> pages_for(World& world);

}  // namespace thistlewick
