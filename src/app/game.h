#pragma once

#include <filesystem>
#include <string>

#include "engine/world.h"

namespace thistlewick {

// The baked assets: beside the program in a build folder, or under ../share when it is installed. In a
// browser, in the page's own files.
std::filesystem::path find_assets();

// Every kind, sprite, sound, path and room of the game.
Catalogue load_catalogue(const std::filesystem::path& assets);

// The number of a room given by its number, by its name, or as a .tmx file, which is added if it is not one
// of the game's own.
int choose_room(Catalogue& catalogue, const std::string& room);

// A new run. Wherever it starts, it does so with the defaults and the save file, as if from the first room.
World start_game(std::shared_ptr<const Catalogue> catalogue, Services services, uint64_t seed, int room);
// The same, but not yet in any room, for those who want to change the state first.
World prepare_game(std::shared_ptr<const Catalogue> catalogue, Services services, uint64_t seed, int room);

}  // namespace thistlewick
