/*
 * Fills the catalogue with the whole environment by running each group's define function on the
 * same builder. A new group needs its call added here; define_traps comes from traps.h and not
 * from environment.h.
 */
#include "environment/environment.h"

#include "environment/traps.h"

namespace thistlewick {

void define_environment(CatalogueBuilder& builder) {
  define_bump_boxes(builder);
  define_crumbling_platforms(builder);
  define_fixtures(builder);
  define_liquid(builder);
  define_machine_movers(builder);
  define_path_movers(builder);
  define_pools(builder);
  define_splash(builder);
  define_drops(builder);
  define_development_controller(builder);
  define_grid_rain(builder);
  define_rain_emitter(builder);
  define_test_objects(builder);
  define_trail_demos(builder);
  define_parallax_controllers(builder);
  define_traps(builder);
}

}  // namespace thistlewick
