#pragma once

#include <vector>

#include "engine/catalogue.h"

namespace thistlewick {

// For each page of the catalogue, whether the room is likely to draw from it.
std::vector<bool> pages_for(const Catalogue& catalogue, const Room& room);

}  // namespace thistlewick
