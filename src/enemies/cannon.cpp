// The cannon fires while the witch looks its way: always the same ball, up and to the left.

#include "core/find_witch.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"
#include "environment/exhaust_trails.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId stands = kind("cannon_stand_o");
  KindId fires = kind("cannon_o");
  KindId ball = kind("cannonball_o");
  SpriteId smoke = sprite("trail_ship_gray_s");
};

constexpr Start kStart = {.hp = 4};
// Seven of her sprite widths, counted only on the side she looks to. Sighting her does not turn
// the cannon, since the ball goes left whichever way it faces.
constexpr Sight kSight = {.widths = 7, .above = 100, .below = 100, .one_sided = true, .turns = false};
constexpr double kFiringAnimationSpeed = 0.4;
// The release needs the frame to come to 12 exactly. Thirty additions of 0.4 from frame 0 do that;
// a speed of 0.7 would go from 11.9 to 12.6 and release nothing.
constexpr Release kRelease = {.frame = 12};

// Behind the cannon, so that it comes out of the barrel.
constexpr int kBallDepth = 1;
constexpr double kBallDirection = 160;
constexpr double kBallSpeed = 12;
constexpr double kBallGravity = 0.3;
constexpr double kBallAnimationSpeed = 0.5;
constexpr double kBallSpin = 6;
constexpr int kSmokeAlarm = 0;
constexpr int kFramesBeforeSmoke = 7;

void stand(World& world, Instance& self) {
  const Instance* witch = find_witch(world);
  if (witch == nullptr) return;
  attack_on_sight(world, self, *witch, kSight, world.names<Names>().fires);
  break_if_spent(world, self);
}

void light_fuse(World& /*world*/, Instance& self) {
  self.frame = 0;
  self.animation_speed = kFiringAnimationSpeed;
}

void fire(World& world, Instance& self) {
  release_when_due(world, self, kRelease, world.names<Names>().ball);
  break_if_spent(world, self);
}

void stand_down(World& world, Instance& self) {
  // The creation step of the standing state is start_enemy, which would give back all 4 hit points
  // after every shot, so this change leaves it out.
  world.change_kind_without_create(self, world.names<Names>().stands);
}

void leave_barrel(World& /*world*/, Instance& self) {
  self.set_motion(kBallDirection, kBallSpeed);
  self.gravity = kBallGravity;
  self.animation_speed = kBallAnimationSpeed;
  // Set once and not renewed by trail_smoke, so each ball starts a single trail.
  self.set_alarm(kSmokeAlarm, kFramesBeforeSmoke);
}

void trail_smoke(World& world, Instance& self) {
  TrailStyle smoke = kSmokeTrail;
  smoke.sprite = world.names<Names>().smoke;
  // The style above is a copy, so the shared one keeps its own sprite. A greater depth lies
  // further back, which puts the smoke behind its ball.
  scr_create_trail_full(world, self, smoke).depth = self.depth + 1;
}

KindBuilder define_carriage(CatalogueBuilder& builder, const char* name, const char* sprite) {
  return define_enemy_state(builder, {.kind = name,
                                      .sprite = sprite,
                                      .touch = kSparklessHit,
                                      .turn = Turn{.animation_speed = 0.9},
                                      .lands_on = {1, 2}});
}

}  // namespace

void define_cannon(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_carriage(builder, "cannon_stand_o", "cannon_stand_s")
      .shows_later("trail_ship_gray_s")
      .on_create([](World& world, Instance& self) { start_enemy(world, self, kStart); })
      .on_step(stand);
  define_carriage(builder, "cannon_o", "cannon_fire_s")
      .on_create(light_fuse)
      .on_step(fire)
      .on_animation_end(stand_down);

  KindBuilder ball = builder.define("cannonball_o").sprite("cannonball_s").depth(kBallDepth);
  ball.on_create(leave_barrel).on_alarm(kSmokeAlarm, trail_smoke).on_outside_room(destroy_self);
  ball.on_step([](World&, Instance& self) { self.turn_by(kBallSpin); });
  // A strike does nothing to the ball itself, so it flies on through her and ends outside the
  // room.
  strikes_on_touch(ball, kSparklessHit);
}

}  // namespace thistlewick
