// The graveyard's ghost, which backs away from the witch while it spits fire down at her.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId floats = kind("ghosty_fly_o");
  KindId spits = kind("ghosty_shoot_o");
  KindId fire = kind("ghosy_fires_o");
  KindId death = kind("ghostly_dead_o");
};

// Without gravity it floats; its death object brings the usual gravity, so it falls once it is
// dead.
constexpr Start kStart = {.hp = 3, .speed = 3, .gravity = 0};
constexpr double kDiesAt = 1;
constexpr Stomp kStomp = {.margin = 34, .bounce = 7};
constexpr Stomp kStompInAttack = {.margin = 34, .bounce = 7, .is_heard = false};
// She has to be level with it or lower, by less than 400, and may be on either side of it.
constexpr Sight kSight = {.widths = 4, .above = 1, .below = 400};
constexpr double kAttackAnimationSpeed = 0.5;
constexpr double kBackingSpeed = 4;
// Twenty-eight additions of 0.5 from frame 0 come to 14 exactly. The fire appears 32 px ahead of
// the ghost and 32 px below its origin.
constexpr Release kRelease = {.frame = 14, .from = {32, 32}};
constexpr double kFireSpeed = 5;

constexpr EnemyShot kFire = {
    .kind = "ghosy_fires_o",
    .sprite = "ghostlyshot_s",
    .launch = [](World& world, Instance& self) { head_for_witch(world, self, kFireSpeed); },
    .range = 430,
    .burst = kPurple};
constexpr TumblingDeath kDeath = {.kind = "ghostly_dead_o",
                                  .sprite = "ghostly_dead_s",
                                  .animation_speed = 0.3,
                                  .holds_frame = 16,
                                  .spin = -3};

void float_about(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  if (Instance* witch = find_witch(world)) {
    // The result is not used, so the tests below still run after a stomp and may change its kind
    // again.
    try_stomp(world, self, *witch, kStomp, names.death);
    attack_on_sight(world, self, *witch, kSight, names.spits);
  }
  die_if_spent(world, self, kDiesAt, names.death);
}

void back_away(World& world, Instance& self) {
  self.frame = 0;
  self.animation_speed = kAttackAnimationSpeed;
  // Has to come before the speed, which is taken from the scale. With her on the right the scale
  // is 1 and the speed -4, so it drifts left with its face to her.
  face_witch(world, self);
  self.hspeed = -kBackingSpeed * self.xscale();
}

void spit(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  if (Instance* witch = find_witch(world)) {
    try_stomp(world, self, *witch, kStompInAttack, names.death);
    // Asked only while she is there: if she is gone on the step of frame 14, this attack releases
    // no fire.
    release_when_due(world, self, kRelease, names.fire);
  }
  die_if_spent(world, self, kDiesAt, names.death);
}

// Still backward, until a marker turns it.
void float_on(World& world, Instance& self) {
  // Undoes the 0.5 of the attack, since the creation step that is left out below would not run to
  // set anything. Running it would also refill the 3 hit points and replace the backward speed
  // with 3 to the right.
  self.animation_speed = 1;
  world.change_kind_without_create(self, world.names<Names>().floats);
}

}  // namespace

void define_fire_ghost(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  KindBuilder floats = define_enemy_state(
      builder, {.kind = "ghosty_fly_o", .sprite = "ghostly_fly_s", .touch = kPlainHit, .turn = Turn{}});
  floats.on_create([](World& world, Instance& self) { start_enemy(world, self, kStart); })
      .on_step(float_about);
  KindBuilder spits = define_enemy_state(
      builder, {.kind = "ghosty_shoot_o", .sprite = "ghostly_ata_s", .touch = kPlainHit, .turn = Turn{}});
  // The change into this state runs back_away, which restarts the animation, so each attack comes
  // to the release frame anew.
  spits.on_create(back_away).on_step(spit).on_animation_end(float_on);
  define_shot(builder, kFire);
  define_death(builder, kDeath);
}

}  // namespace thistlewick
