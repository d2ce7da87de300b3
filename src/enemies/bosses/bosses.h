/*
 * Declares define_bosses, which registers the kinds for boss fights, and the partial registrations
 * that it calls, one for each group.
 */
#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

void define_bosses(CatalogueBuilder& builder);

void define_spell_orbs(CatalogueBuilder& builder);
void define_spider_boss(CatalogueBuilder& builder);
void define_castle_guard(CatalogueBuilder& builder);
void define_mountain_boss(CatalogueBuilder& builder);
void define_pyramid_boss(CatalogueBuilder& builder);
void define_flying_bosses(CatalogueBuilder& builder);

}  // namespace thistlewick
