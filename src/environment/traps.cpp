/*
 * Holds the damage and turning rules that traps share, and defines the traps group by group.
 */
#include "environment/traps.h"

namespace thistlewick {

void chip(World& world, Instance& target) {
  lose_hit_point(target);
  break_if_spent(world, target);
}

void chip_with_burst(World& world, Instance& target, Colour burst) {
  // Comes first, while the target is still whole: chip may break it.
  world.burst(target.position(), burst);
  chip(world, target);
}

Handler spin(double degrees_per_frame) {
  // Captures the angle by value, as the handler outlives this call.
  return [degrees_per_frame](World&, Instance& self) { self.turn_by(degrees_per_frame); };
}

void define_traps(CatalogueBuilder& builder) {
  define_drop_traps(builder);
  define_moving_hazards(builder);
  define_fixed_hazards(builder);
  define_chasing_traps(builder);
  define_falling_furniture(builder);
  define_breakable_props(builder);
}

}  // namespace thistlewick
