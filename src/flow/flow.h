#pragma once

#include "core/core.h"

namespace thistlewick {

void define_flow(CatalogueBuilder& builder);

void define_music_players(CatalogueBuilder& builder);

}  // namespace thistlewick
