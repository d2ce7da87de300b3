#pragma once

#include "core/core.h"

namespace thistlewick {

void define_environment(CatalogueBuilder& builder);

void define_drops(CatalogueBuilder& builder);
void define_parallax_controllers(CatalogueBuilder& builder);

}  // namespace thistlewick
