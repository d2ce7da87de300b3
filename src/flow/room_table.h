#pragma once

#include <filesystem>

#include "engine/catalogue.h"

namespace thistlewick {

// Reads the game's rooms from the folder, and after them those of the workshop.
void add_rooms(Catalogue& catalogue, const std::filesystem::path& folder);

}  // namespace thistlewick
