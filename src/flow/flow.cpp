/*
 * Fills the catalogue by running every definer of the flow once on one shared builder. The
 * definers return nothing, so whatever passes between them goes through that builder.
 */
#include "flow/flow.h"

#include "flow/hints.h"

namespace thistlewick {

void define_flow(CatalogueBuilder& builder) {
  define_room_timers(builder);
  define_consent_and_adverts(builder);
  define_title_menu(builder);
  define_rate_me(builder);
  define_navigation(builder);
  define_map_buttons(builder);
  define_level_buttons(builder);
  define_exit_doors(builder);
  define_win_overlays(builder);
  define_sprite_loaders(builder);
  define_music_players(builder);
  define_hints(builder);
  define_light_sphere(builder);
  define_village_life(builder);
}

}  // namespace thistlewick
