// The hopper, which sits until it sees the witch and then comes at her in hops.

#include "core/find_witch.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// The phases run in a ring: sits, takes_off, rises, peaks, falls, lands and back to sits. death
// can be entered from any of them.
struct Names : NameList {
  KindId sits = kind("hopper_idle_o");
  KindId takes_off = kind("hopjump_start_o");
  KindId rises = kind("hopinair_up_o");
  KindId peaks = kind("hopfall_start_o");
  KindId falls = kind("hopinair_down_o");
  KindId lands = kind("hopland_o");
  KindId death = kind("hopdies_o");
};

constexpr Start kStart = {.hp = 4};
constexpr double kDiesAt = 1;
constexpr Sight kSight = {.widths = 6, .above = 200, .below = 200, .speed = 3};
constexpr double kHopSpeed = -9;
constexpr double kDeathAnimationSpeed = 0.7;

void mind_wounds(World& world, Instance& self) {
  die_if_spent(world, self, kDiesAt, world.names<Names>().death);
}

// The wounds come last, so a spent hopper that sees her dies instead of leaping.
void sit(World& world, Instance& self) {
  if (const Instance* witch = find_witch(world)) {
    attack_on_sight(world, self, *witch, kSight, world.names<Names>().takes_off);
  }
  mind_wounds(world, self);
}

// Leaves hspeed alone, so it leaps on at the speed it got when it saw her.
void take_off(World& /*world*/, Instance& self) {
  self.frame = 0;
  self.vspeed = kHopSpeed;
}

void rise(World& world, Instance& self) {
  // Tests for at least 0 and not for equality, since vspeed climbs from -9 by steps that may pass
  // 0 without hitting it.
  if (approx::at_least(self.vspeed, 0)) world.change_kind(self, world.names<Names>().peaks);
  mind_wounds(world, self);
}

// One that is killed just as it touches down begins its landing first, and dies a frame later.
void fall(World& world, Instance& self) {
  mind_wounds(world, self);
  // A hopper still dropping has a vspeed above 0, so 0 means that something has stopped it.
  if (approx::equal(self.vspeed, 0)) world.change_kind(self, world.names<Names>().lands);
}

// Gives a phase its defaults: start at the first frame and mind its wounds. sit, rise and fall are
// set as steps in their own right and so call mind_wounds themselves.
KindBuilder define_phase(CatalogueBuilder& builder, const char* name, const char* sprite,
                         const Hit& hit = kPlainHit) {
  KindBuilder kind = define_enemy_state(builder, {.kind = name, .sprite = sprite, .touch = hit});
  kind.on_create([](World&, Instance& self) { self.frame = 0; }).on_step(mind_wounds);
  return kind;
}

}  // namespace

void define_hopper(CatalogueBuilder& builder) {
  const Names& names = builder.resolve<Names>();
  KindBuilder sits = define_phase(builder, "hopper_idle_o", "hop_idle_s").on_step(sit);
  sits.on_create([](World& world, Instance& self) { start_enemy(world, self, kStart); });
  // Only this ends the slide that it lands with.
  sits.on_touch("ground1_o", [](World&, Instance& self, Instance&) { self.hspeed = 0; });

  define_phase(builder, "hopjump_start_o", "hop_jump_start_s")
      .on_create(take_off)
      .on_animation_end(becomes(names.rises));
  define_phase(builder, "hopinair_up_o", "hop_inair_up_s").on_step(rise);
  define_phase(builder, "hopfall_start_o", "hop_fall_start_s", kSparklessHit)
      .on_animation_end(becomes(names.falls));
  const KindBuilder falls = define_phase(builder, "hopinair_down_o", "hop_inair_down_S").on_step(fall);
  KindBuilder lands = define_phase(builder, "hopland_o", "hop_lands_S");
  // Returns to sitting without the creation step, which would call start_enemy and put the hopper
  // back to 4 hp after a hop.
  lands.on_animation_end(
      [idle = names.sits](World& world, Instance& self) { world.change_kind_without_create(self, idle); });
  for (const KindBuilder& state : {sits, falls, lands}) lands_on(builder, state, {1});

  // Built with plain define and given no step or touch of its own: it plays its strip once and is
  // gone.
  builder.define("hopdies_o")
      .sprite("hop_dies_S")
      .on_create([](World&, Instance& self) {
        self.frame = 0;
        self.animation_speed = kDeathAnimationSpeed;
      })
      .on_animation_end(destroy_self);
}

}  // namespace thistlewick
