/*
 * Registers two drops, of which the heart also turns by -3 each step, and an effect at one depth
 * from the witch's that destroys itself when its animation ends.
 */
#include "core/pickups.h"
#include "core/witch.h"
#include "environment/environment.h"
#include "environment/traps.h"

namespace thistlewick {

void define_drops(CatalogueBuilder& builder) {
  constexpr double kHeartSpin = -3;
  define_drop(builder, "box_coin", "yellow_coin");
  define_drop(builder, "livebox_heart_o", "lives_sprite").on_step(spin(kHeartSpin));
  builder.define("livecol_o")
      .sprite("livecollect_sprite")
      .depth(kWitchDepth - 1)
      .on_animation_end(destroy_self);
}

}  // namespace thistlewick
