/*
 * Declares the definers that register the flow's kinds, and two functions that work on a running
 * world. define_flow calls all the others, so callers need only that one. define_hints is called
 * there too but is declared in flow/hints.h, beside the helper that it shares.
 */
#pragma once

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

void define_flow(CatalogueBuilder& builder);

void define_room_timers(CatalogueBuilder& builder);
void define_consent_and_adverts(CatalogueBuilder& builder);
void define_title_menu(CatalogueBuilder& builder);
void define_rate_me(CatalogueBuilder& builder);
void define_navigation(CatalogueBuilder& builder);
void define_map_buttons(CatalogueBuilder& builder);
void define_level_buttons(CatalogueBuilder& builder);
void define_exit_doors(CatalogueBuilder& builder);
void define_win_overlays(CatalogueBuilder& builder);
void define_sprite_loaders(CatalogueBuilder& builder);
void define_music_players(CatalogueBuilder& builder);
void define_light_sphere(CatalogueBuilder& builder);
void define_village_life(CatalogueBuilder& builder);

// Opens the consent dialog over the room.
void ask_for_consent(World& world);

// Until it has landed it takes no tap.
bool is_play_button_flying_in(const World& world);

}  // namespace thistlewick
