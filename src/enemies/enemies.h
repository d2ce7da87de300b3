/*
 * Declares define_enemies and the family functions that it calls in turn, each adding its own
 * kinds to the builder it is given.
 */
#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

void define_enemies(CatalogueBuilder& builder);

// A new family needs its declaration here and a call in define_enemies as well: declaring it alone
// registers nothing.
void define_plain_walkers(CatalogueBuilder& builder);
void define_hop_chargers(CatalogueBuilder& builder);
void define_lungers(CatalogueBuilder& builder);
void define_dashers(CatalogueBuilder& builder);
void define_walker_variants(CatalogueBuilder& builder);
void define_shooters(CatalogueBuilder& builder);
void define_fire_ghost(CatalogueBuilder& builder);
void define_throwers(CatalogueBuilder& builder);
void define_thrown_objects(CatalogueBuilder& builder);
void define_flyers(CatalogueBuilder& builder);
void define_hanging_spider(CatalogueBuilder& builder);
void define_ice_bat(CatalogueBuilder& builder);
void define_pumpkins(CatalogueBuilder& builder);
void define_walking_spider(CatalogueBuilder& builder);
void define_fish(CatalogueBuilder& builder);
void define_hopper(CatalogueBuilder& builder);
void define_cannon(CatalogueBuilder& builder);

}  // namespace thistlewick
