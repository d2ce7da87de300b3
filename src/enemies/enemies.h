#pragma once

#include "core/core.h"

namespace thistlewick {

void define_enemies(CatalogueBuilder& builder);

void define_plain_walkers(CatalogueBuilder& builder);
void define_hop_chargers(CatalogueBuilder& builder);
void define_lungers(CatalogueBuilder& builder);
void define_dashers(CatalogueBuilder& builder);
void define_walker_variants(CatalogueBuilder& builder);

}  // namespace thistlewick
