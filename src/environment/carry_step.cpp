#include "environment/carry_step.h"

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/witch.h"

namespace thistlewick {
namespace {

// Only a rider on top is spared from being moved into a solid. Whoever ends inside one is seen to afterwards.
void carry_vertically(World& world, const Instance& self, Instance& rider, Vec2 step) {
  if (rider.overlaps(self, kDownward) &&
      !PlaceMeetingException(world, rider, rider.position() + step, core_names(world).solid, self)) {
    rider.move_by(step);
  }
  if (rider.overlaps(self, -kDownward)) rider.move_by(step);
}

void carry_sideways(World& world, const Instance& self, Instance& rider, Vec2 step, bool drags_clingers) {
  const EntityFields& fields = entity(rider);
  const bool is_in_the_way = rider.overlaps(self, -step);
  if (is_in_the_way) rider.move_by(step);

  const bool clings_behind = fields.wallTarget == self.handle() && rider.overlaps(self, step);
  if (drags_clingers && clings_behind) rider.move_by(step);

  if (fields.platformTarget == self.handle() && no_solid_ahead(world, rider, step)) rider.move_by(step);
}

// Nobody is left inside terrain or a mover: whoever the mover has just moved, or moved into, is squeezed out
// to the nearest free place, or crushed where there is none.
void free_or_crush(World& world, const Instance& self, Instance& rider) {
  if (!rider.bbox().grown(1).overlaps(self.bbox()) || squeeze_out(world, rider)) return;
  if (rider.is_a(core_names(world).witch)) {
    kill_witch(world, rider);
  } else {
    world.destroy(rider);
  }
}

// The pixels left over after a refusal are lost.
template <class Carry>
void run_pass(World& world, Instance& self, const Pass& pass, Vec2 axis, int pixels, double& speed,
              const Carry& carry) {
  if (pass.may_go == nullptr) return;
  const Vec2 step = axis * sign(pixels);
  for (int i = 0; i < std::abs(pixels); ++i) {
    if (!pass.may_go(world, self, step)) {
      pass.when_refused(self, speed);
      return;
    }
    world.for_each(core_names(world).entity, [&](Instance& rider) { carry(rider, step); });
    self.move_by(step);
    world.for_each(core_names(world).entity, [&](Instance& rider) { free_or_crush(world, self, rider); });
  }
}

}  // namespace

bool no_solid_ahead(World& world, Instance& self, Vec2 step) {
  return world.touching(self, core_names(world).solid, step) == nullptr;
}

void carry_step(World& world, Instance& self, const CarryRules& rules) {
  PixelMotion& motion = mover(self);
  const PixelMotion::Steps steps = motion.take_whole_pixels();
  run_pass(world, self, rules.vertical, kDownward, steps.y, motion.vy,
           [&](Instance& rider, Vec2 step) { carry_vertically(world, self, rider, step); });
  run_pass(world, self, rules.horizontal, kAcross, steps.x, motion.vx, [&](Instance& rider, Vec2 step) {
    carry_sideways(world, self, rider, step, rules.drags_clingers);
  });
}

KindBuilder define_mover(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  return builder.define(name).parent("oBlock").sprite(sprite).depth(kPlatformDepth);
}

bool witch_touches_top(World& world, const Instance& platform) {
  const Instance* witch = find_witch(world);
  return witch != nullptr && platform.overlaps(*witch, -kDownward);
}

}  // namespace thistlewick
