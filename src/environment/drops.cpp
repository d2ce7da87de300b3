#include "environment/environment.h"

namespace thistlewick {

void define_drops(CatalogueBuilder& builder) {
  builder.define("box_coin").sprite("yellow_coin");
  builder.define("livebox_heart_o").sprite("lives_sprite");
  builder.define("livecol_o").sprite("livecollect_sprite").on_animation_end(destroy_self);
}

}  // namespace thistlewick
