#pragma once

#include "engine/catalogue_builder.h"

namespace thistlewick {

// Every kind of the core, in the order in which they are defined.
void define_core(CatalogueBuilder& builder);

void define_markers(CatalogueBuilder& builder);
void define_entities(CatalogueBuilder& builder);
void define_witch(CatalogueBuilder& builder);
void define_pickups(CatalogueBuilder& builder);
void define_trails(CatalogueBuilder& builder);
void define_spells(CatalogueBuilder& builder);
void define_targets(CatalogueBuilder& builder);
void define_transition(CatalogueBuilder& builder);
void define_hud(CatalogueBuilder& builder);
void define_touch_buttons(CatalogueBuilder& builder);
void define_death_and_retry(CatalogueBuilder& builder);
void define_pauses(CatalogueBuilder& builder);

}  // namespace thistlewick
