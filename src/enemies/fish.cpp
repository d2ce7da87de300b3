// The fish, which swims to and fro and leaps straight up when the witch looks down at it.

#include <limits>

#include "core/find_witch.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"
#include "environment/pools.h"
#include "environment/splash.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId swims = kind("fish_swim_O");
  KindId leaps = kind("fish_atack_O");
  KindId sinks = kind("fish_dies_o");
  KindId tumbles = kind("batdies_o");
  KindId river = kind("objcreatewaterRF1");
  SpriteId belly_up = sprite("fish_dies_s");
};

constexpr Start kStart = {.hp = 4, .speed = -5, .gravity = 0};
constexpr double kDiesAt = 1;
constexpr double kAnyHeight = std::numeric_limits<double>::infinity();
constexpr Sight kSight = {
    .widths = 1, .above = kAnyHeight, .below = kAnyHeight, .one_sided = true, .turns = false};
constexpr Turn kTurn = {.animation_speed = 0.9, .art = Art::kFacesLeft};
constexpr double kLeapSpeed = 9;
constexpr int kLastFrameOfLeap = 16;
constexpr double kSinkingSpeed = 10;
constexpr double kSinkingSpin = 3;
constexpr double kPushPerSpeed = 0.25;

// Its wounds only tell when it next leaps.
void swim(World& world, Instance& self) {
  if (const Instance* witch = find_witch(world)) {
    attack_on_sight(world, self, *witch, kSight, world.names<Names>().leaps);
  }
}

// It drifts away as a dead ice bat tumbles, but in its own skin and still under the water.
void go_belly_up(World& world, Instance& self, Instance& /*killer*/) {
  world.change_kind_without_create(self, world.names<Names>().tumbles);
  self.set_sprite(world.names<Names>().belly_up);
}

// It forgets that it is under water, so every leap is announced by a splash above it.
void start_leap(World& /*world*/, Instance& self) {
  self.fields<LiquidContact>() = {};
  self.frame = 0;
  self.set_velocity({0, -kLeapSpeed});
}

void stir_water(World& world, Instance& self) {
  Instance* body = liquid_just_crossed(world, self, self.fields<LiquidContact>());
  if (body == nullptr) return;
  liquid_apply_force_x(*body, self.x(), self.vspeed * kPushPerSpeed);
  if (pool_owns(world, world.names<Names>().river, *body)) {
    splash_through_surface(world, *body, self.x(), self.vspeed, kWaterSplash);
  }
}

void leap(World& world, Instance& self) {
  if (approx::equal(self.vspeed, kLeapSpeed)) self.set_scale({self.xscale(), -1});
  stir_water(world, self);
  die_if_spent(world, self, kDiesAt, world.names<Names>().sinks);
}

void swim_on(World& world, Instance& self, Instance& /*mark*/) {
  self.set_scale({1, 1});
  self.set_velocity({kStart.speed, 0});
  world.change_kind_without_create(self, world.names<Names>().swims);
}

void sink(World& world, Instance& self) {
  self.vspeed = kSinkingSpeed;
  stir_water(world, self);
  self.turn_by(kSinkingSpin);
}

}  // namespace

void define_fish(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_enemy_state(builder,
                     {.kind = "fish_swim_O", .sprite = "fish_swim_s", .touch = kSparklessHit, .turn = kTurn})
      .on_create([](World& world, Instance& self) { start_enemy(world, self, kStart); })
      .on_step(swim)
      .on_touch("enemykill2_o", go_belly_up);
  define_enemy_state(builder, {.kind = "fish_atack_O", .sprite = "fish_atack", .touch = kPlainHit})
      .on_create(start_leap)
      .on_step(leap)
      .on_touch("mark2_o", [](World&, Instance& self, Instance&) { self.vspeed = -self.vspeed; })
      .on_touch("mark1_o", swim_on)
      .on_animation_end([](World&, Instance& self) { self.frame = kLastFrameOfLeap; });
  builder.define("fish_dies_o").sprite("fish_dies_s").on_step(sink).on_outside_room(destroy_self);
}

}  // namespace thistlewick
