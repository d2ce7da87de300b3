/*
 * Builds shots and the muzzles they grow from, and gives attackers the means to aim and release.
 * An attack's step calls release_when_due, which creates a shot or a muzzle; a muzzle turns into
 * its shot when its animation ends, and the shot then flies until it is beyond its range or
 * outside the room.
 */
#include "enemies/enemy_shots.h"

#include "core/find_witch.h"
#include "environment/tethers.h"

namespace thistlewick {

void face_toward(Instance& self, const Instance& witch) {
  // At the same x the way is 0, which face would turn into a scale of 0.
  if (const int way = sign(witch.x() - self.x()); way != 0) face(self, way);
}

void face_witch(World& world, Instance& self) {
  if (const Instance* witch = find_witch(world)) {
    face_toward(self, *witch);
  } else {
    face(self, 1);
  }
}

void release_when_due(World& world, const Instance& self, const Release& release, KindId released) {
  if (!approx::equal(self.frame, release.frame)) return;
  // Only x is mirrored: an offset of 32, 32 becomes -32, 32 for an attacker that faces left.
  world.create(released, self.position() + Vec2{release.from.x * sign(self.xscale()), release.from.y});
}

// Measured in a straight line from where it started, not along its path.
bool has_flown_beyond(const Instance& self, double range) {
  return approx::greater(distance(self.start_position(), self.position()), range);
}

void fly_until_spent(World& world, Instance& self, const EnemyShot& shot) {
  // A picture drawn pointing to 100 is turned by 80 when the shot flies at 180.
  if (shot.drawn_heading) self.set_angle(self.direction() - *shot.drawn_heading);
  if (!has_flown_beyond(self, shot.range)) return;
  world.burst(self.position(), shot.burst);
  world.destroy(self);
}

KindBuilder define_shot(CatalogueBuilder& builder, const EnemyShot& shot) {
  KindBuilder kind = builder.define(shot.kind).sprite(shot.sprite).depth(kEnemyShotDepth);
  kind.on_create(shot.launch).on_outside_room(destroy_self);
  kind.on_step([shot](World& world, Instance& self) { fly_until_spent(world, self, shot); });
  strikes_on_touch(kind, kPlainHit);
  return kind;
}

KindBuilder define_muzzle(CatalogueBuilder& builder, const Muzzle& muzzle) {
  KindBuilder kind = builder.define(muzzle.kind).sprite(muzzle.sprite).depth(kEnemyShotDepth);
  kind.on_animation_end([shot = builder.kind(muzzle.shot)](World& world, Instance& self) {
    world.create(shot, self.position());
    world.destroy(self);
  });
  if (muzzle.shooter != nullptr) {
    kind.on_step(
        [shooter = builder.kind(muzzle.shooter), offset = muzzle.offset](World& world, Instance& self) {
          // Losing its shooter ends the muzzle before it has made a shot.
          if (!hold_on_to(world, self, shooter, offset)) world.destroy(self);
        });
  }
  return kind;
}

}  // namespace thistlewick
