// The ice bat: it sleeps until the witch comes near, drops in a case of ice, breaks out and homes in on her.

#include "core/core_names.h"
#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"
#include "enemies/homing.h"

namespace thistlewick {
namespace {

// Each phase of the bat is a kind of its own, and the bat lives through them by having its kind
// changed. Sight of the witch starts the waking, the end of that animation starts the fall, the
// length of the fall starts the breaking out, and the end of that animation starts the flight. The
// create handlers set up each phase, while the step and animation handlers decide when to leave
// it. The ids listed here are resolved in define_ice_bat, and the step functions read them back
// through the world.
struct Names : NameList {
  KindId wakes = kind("icebatwake_o");
  KindId falls = kind("icebatfalls_o");
  KindId breaks_out = kind("icebatturns_o");
  KindId flies = kind("batflies_o");
};

constexpr Sight kSight = {.widths = 4, .above = 200, .below = 400};
constexpr double kSleepingAnimationSpeed = 0.3;
constexpr int kFallingDepth = -2;
constexpr double kFallingHp = 4;
constexpr double kDrop = 128;
constexpr double kBreakingOutHp = 1;
constexpr double kBreakingOutSpeed = 2;
constexpr double kBreakingOutAnimationSpeed = 0.6;
constexpr Start kFlying = {.hp = 1, .animation_speed = 0.8, .gravity = 0};
constexpr Homing kHoming = {.bounce = 10, .hurt = kSparklessHit, .later_speed = 6, .dies_at = 0};
constexpr TumblingDeath kDeath = {.kind = "batdies_o",
                                  .sprite = "batdies_S",
                                  .momentum = Momentum::kKept,
                                  .animation_speed = 0.4,
                                  .holds_frame = 6,
                                  .spin = 3};

void sleep_lightly(World& world, Instance& self) {
  if (const Instance* witch = find_witch(world)) {
    attack_on_sight(world, self, *witch, kSight, world.names<Names>().wakes);
  }
}

// Runs on entering each of the two iced phases, so the ice gets its hp afresh: shots taken during
// the fall do not count against the case that is breaking open.
void crack_ice(World& world, Instance& self, double hp) {
  make_breakable(world, self,
                 {.hp = hp, .fewest_chunks = 84, .most_chunks = 150, .color = kOrange, .shake = 2});
  const Box box = self.bbox();
  // The right edge is listed four times, so four of the five puffs rise there and one at the left,
  // each at a random height of its own.
  for (const double x : {box.right, box.right, box.right, box.right, box.left}) {
    world.create(core_names(world).dust, {x, world.looks_random.real(box.top, box.bottom)});
  }
}

void let_go(World& world, Instance& self) {
  crack_ice(world, self, kFallingHp);
  self.depth = kFallingDepth;
  self.gravity = kEnemyGravity;
}

void fall(World& world, Instance& self) {
  // The distance fallen ends this phase, not a landing: the step does nothing until the bat is
  // more than 128 away.
  if (!has_flown_beyond(self, kDrop)) return;
  // break_out sets a vertical speed but no gravity, so the pull has to be taken off here for the
  // bat to sink at a steady 2.
  self.gravity = 0;
  world.change_kind(self, world.names<Names>().breaks_out);
}

void break_out(World& world, Instance& self) {
  crack_ice(world, self, kBreakingOutHp);
  // The end of this animation is what starts the flight, so it has to run from its first frame.
  self.frame = 0;
  self.animation_speed = kBreakingOutAnimationSpeed;
  self.vspeed = kBreakingOutSpeed;
}

// Its first leg is level, so right above her it all but hovers.
void take_wing(World& world, Instance& self) {
  start_enemy(world, self, kFlying);
  start_homing(world, self);
  // Comes after start_homing so that no vertical speed given there outlasts it.
  self.vspeed = 0;
}

void chip_ice(World& world, Instance& self, ShotKind shot) {
  show_hit(world, self, shot);
  // Each shot costs one point, whatever its kind, so the falling ice goes from 4 to 3 at the
  // first. The point goes before the test, so that the shot which spends the ice also breaks it.
  --breakable(self).hp;
  break_if_spent(world, self);
}

// Only the two free spells touch the ice.
KindBuilder define_iced(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  KindBuilder kind = builder.define(name).sprite(sprite).keeps_depth();
  kind.on_draw(draw_with_hit_flash).on_outside_room(destroy_self);
  strikes_on_touch(kind, kSparklessHit);
  on_shots(kind, chip_ice, "EF");
  return kind;
}

}  // namespace

void define_ice_bat(CatalogueBuilder& builder) {
  // Resolved first, because the chain refers forward: icebatwake_o needs the id of the falling
  // kind before that kind is defined.
  const Names& names = builder.resolve<Names>();
  builder.define("icebathangs_o")
      .sprite("icebathangs_s")
      .on_create([](World&, Instance& self) { self.animation_speed = kSleepingAnimationSpeed; })
      .on_step(sleep_lightly);
  builder.define("icebatwake_o")
      .sprite("icebatwake_s")
      .on_create([](World&, Instance& self) { self.frame = 0; })
      .on_animation_end(becomes(names.falls));
  define_iced(builder, "icebatfalls_o", "icebatfalls_s").on_create(let_go).on_step(fall);
  define_iced(builder, "icebatturns_o", "icebatturn_s")
      .on_create(break_out)
      .on_animation_end(becomes(names.flies));

  const KindId death = define_death(builder, kDeath).id();
  const KindBuilder flies =
      define_enemy_state(builder, {.kind = "batflies_o", .sprite = "icebatfly_s"}).on_create(take_wing);
  homes_in(flies, kHoming, death);
  dies_on_touch(flies, builder.kinds({"batkill_o"}), death);
}

}  // namespace thistlewick
