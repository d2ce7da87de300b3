#pragma once

#include "core/core.h"

namespace thistlewick {

void define_enemies(CatalogueBuilder& builder);

void define_plain_walkers(CatalogueBuilder& builder);

}  // namespace thistlewick
