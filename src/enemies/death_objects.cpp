/*
 * Turns the description of a death into a kind that plays it out. define_death picks the
 * define_form that fits the type held in the variant; corpses and tumbling deaths share
 * define_falling, which builds their creation step, while a bare death leaves the enemy's motion
 * alone. The handlers hold copies of the values that they need.
 */
#include "enemies/death_objects.h"

#include "enemies/enemy_rules.h"

namespace thistlewick {
namespace {

constexpr double kSinkingSpeed = 2;

// Takes either type because it reads only fields that both have; what just one of them has comes
// in as an argument.
template <class Falling>
KindBuilder define_falling(CatalogueBuilder& builder, const Falling& death, int first_frame,
                           bool keeps_gravity) {
  KindBuilder kind = builder.define(death.kind).sprite(death.sprite).keeps_depth();
  kind.on_create([death, first_frame, keeps_gravity](World&, Instance& self) {
    self.frame = first_frame;
    self.depth = death.depth.value_or(self.depth);
    self.animation_speed = death.animation_speed.value_or(self.animation_speed);
    if (!keeps_gravity) self.gravity = kEnemyGravity;
    // For an enemy moving 9 sideways and 5 down, kKept leaves both, kSidewaysStopped only the 5,
    // kStopped neither, and kSinks gives 0 and 2.
    if (death.momentum != Momentum::kKept) self.hspeed = 0;
    if (death.momentum == Momentum::kStopped) self.vspeed = 0;
    if (death.momentum == Momentum::kSinks) self.vspeed = kSinkingSpeed;
  });
  if (death.holds_frame) {
    kind.on_animation_end([frame = *death.holds_frame](World&, Instance& self) { self.frame = frame; });
  }
  return kind;
}

KindBuilder define_form(CatalogueBuilder& builder, const Corpse& corpse) {
  KindBuilder kind = define_falling(builder, corpse, 0, corpse.keeps_gravity);
  lands_on(builder, kind, corpse.lands_on);
  if (!corpse.stays_outside_room) kind.on_outside_room(destroy_self);
  return kind;
}

KindBuilder define_form(CatalogueBuilder& builder, const TumblingDeath& death) {
  // It has no grounds to land on, so it falls until it leaves the room, which ends it.
  return define_falling(builder, death, death.first_frame, false)
      .on_step([death](World&, Instance& self) {
        self.turn_by(death.spin_mirrors ? death.spin * sign(self.xscale()) : death.spin);
      })
      .on_outside_room(destroy_self);
}

KindBuilder define_form(CatalogueBuilder& builder, const BareDeath& death) {
  return builder.define(death.kind)
      .sprite(death.sprite)
      .keeps_depth()
      .on_create([](World&, Instance& self) { self.frame = 0; })
      .on_animation_end([](World&, Instance& self) { self.visible = false; });
}

}  // namespace

KindBuilder define_death(CatalogueBuilder& builder, const Death& death) {
  return std::visit([&](const auto& form) { return define_form(builder, form); }, death);
}

}  // namespace thistlewick
