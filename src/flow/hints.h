#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

void define_hints(CatalogueBuilder& builder);

// Whether a hint or a talker may speak to her again. Never while a page holds her.
bool has_walked_away(World& world, const Instance& from);

}  // namespace thistlewick
