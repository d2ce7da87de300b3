#pragma once

#include "engine/catalogue.h"

namespace thistlewick {

// Makes a room of a map, spelling out the shorthands that docs/making-a-level.md describes.
// `name` serves unless the map gives one. A mistake in the map throws a FileError.
Room assemble_room(const Catalogue& catalogue, const TiledMap& map, int number, const std::string& name);

}  // namespace thistlewick
