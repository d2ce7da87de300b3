// The scarab of the pyramid hovers between two coffins. All three send slow curses after the witch, and a hit
// on any of them wounds them all.

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "enemies/bosses/boss_frame.h"
#include "enemies/bosses/bosses.h"
#include "enemies/bosses/wind_up.h"
#include "enemies/enemy_shots.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId scarab = kind("py_boss_o");
  KindId coffin = kind("pyb_coffin_o");
  KindId curse = kind("pyb_shoot_o");
  KindId dead = kind("pyb_dies_o");
  KindId explosion = kind("pyb_explode_o");
  KindId platform = kind("pyb_plat_o");
  KindId orb = kind("getspell5_o1");
  KindId upright_mover = kind("opathmoverupdown");
  KindId slanting_mover = kind("opathmoveUL");
};

constexpr Vec2 kCoffinEntrances[] = {{1488, 312}, {2864, 312}};
constexpr Vec2 kScarabPlace = {2176, 704};
constexpr Vec2 kPlatforms[] = {{3240, 2150}, {3600, 2100}};

constexpr double kHealth = 200;
// The pool counts as empty at 1, not at 0, so a remainder such as 0.5 does not keep the scarab
// alive.
constexpr double kDiesAt = 1;
constexpr int kCursesOneFrameIn = 90;
constexpr double kCurseSpeed = 4;
constexpr WindUp kMuttering = {.shot_sprite = "pyb_curse_s", .glow = Colour::rgb(110, 255, 225)};
constexpr double kCoffinFall = 3;
constexpr int kCoffinDrop = 12;
constexpr double kDeadGravity = 0.3;
constexpr double kDeadSpin = -3;
constexpr Vec2 kExplosionScale = {4, 4};
constexpr double kExplosionPace = 0.7;

// Each of the three fills the pool as it is created. The pool is set and not added to, so the
// fight starts at 200 and not at 600.
void start_fight(World& world, const Instance& /*witch*/) {
  for (const Vec2 place : kCoffinEntrances) world.create(world.names<Names>().coffin, place);
  world.create(world.names<Names>().scarab, kScarabPlace);
}

void fill_pool(World& world, Instance& self) {
  // Its own health counts for nothing.
  start_enemy(world, self, {.gravity = 0});
  // The shared pool lives in the game state, where the scarab's death test and the health bar both
  // read it.
  game_state(world).hp = game_state(world).maxhealth = kHealth;
}

void awaken(World& world, Instance& self) {
  fill_pool(world, self);
  // A hit that empties the pool shatters a coffin, but the scarab must last until its step can leave the orb.
  breakable(self).type = BreakableFields::Type::kStays;
}

// Each part keeps its own countdown. One part curses once in 90 frames on average, so the three
// together do so about once in 30, and the curses thin out as coffins break.
void curse_now_and_then(World& world, Instance& self) {
  if (is_shot_due(world, self, kCursesOneFrameIn)) world.create(world.names<Names>().curse, self.position());
}

void hover(World& world, Instance& self) {
  // Tested before the search for the witch, so that the scarab also dies while there is none. The
  // coffins have no such test.
  if (approx::at_most(game_state(world).hp, kDiesAt)) world.change_kind(self, world.names<Names>().dead);
  if (find_witch(world) == nullptr) return;
  stare_at_witch(world, self, kDown);
  curse_now_and_then(world, self);
}

// Unlike the scarab, a coffin counts down to its next curse even when there is no witch to be
// found.
void settle_and_curse(World& world, Instance& self) {
  self.vspeed = kCoffinFall;
  world.move_into_contact(self, kDown, kCoffinDrop, core_names(world).solid);
  // With the speed back at 0 at the end of the step, the coffin comes down by the contact move
  // above, kCoffinDrop at most in a step, and rests once it meets something solid.
  self.vspeed = 0;
  curse_now_and_then(world, self);
}

// Runs once, as the scarab turns into its dead kind. It clears the room of both kinds of mover,
// and leaves the explosion, the orb and two platforms.
void explode(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  world.destroy_all(names.upright_mover);
  world.destroy_all(names.slanting_mover);
  world.create(names.explosion, self.position());
  world.create(names.platform, kPlatforms[0]);
  world.create(names.orb, self.position());
  world.create(names.platform, kPlatforms[1]);
  // The scarab hovered without gravity. Now it falls, spinning, until it leaves the room and is
  // destroyed, while the orb stays behind.
  self.gravity = kDeadGravity;
}

void define_curse(CatalogueBuilder& builder) {
  KindBuilder curse = builder.define("pyb_shoot_o").sprite("pyb_curse_s").depth(kEnemyShotDepth);
  curse.on_create([](World& world, Instance& self) {
    // The plain motion to the right is set first, so that the aim at the witch has the last word.
    self.set_motion(kRight, kCurseSpeed);
    head_for_witch(world, self, kCurseSpeed);
  });
  curse.on_outside_room(destroy_self);
  strikes_on_touch(curse, kPlainHit);
  vanishes_on(curse, "shotblock_o");
}

void define_scarab_death(CatalogueBuilder& builder) {
  builder.define("pyb_dies_o")
      .sprite("pyb_dies_s")
      .on_create(explode)
      .on_step([](World&, Instance& self) { self.turn_by(kDeadSpin); })
      .on_outside_room(destroy_self);
  // Grows from the place of death and goes when its animation ends, apart from the falling body.
  builder.define("pyb_explode_o")
      .sprite("pyb_explode_s")
      .depth(kFallenBossDepth)
      .on_create([](World&, Instance& self) {
        self.set_scale(kExplosionScale);
        self.animation_speed = kExplosionPace;
      })
      .on_animation_end(destroy_self);
}

}  // namespace

void define_pyramid_boss(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_boss_trigger(builder, "py_boss_spawn_o", "py_boss_s", start_fight);
  // The parent of scarab and coffins, which gives them the wind-up drawing and the health bar.
  // Both set their own create event in place of this one, and so must call fill_pool themselves.
  KindBuilder part = builder.define("pyb_par");
  shows_wind_up(builder, part, kMuttering);
  part.parent("break_par_PY_boss")
      .on_create(fill_pool)
      .on_draw_gui([](World& world, Instance&, Canvas& canvas) {
        // Each part that is left draws the bar, all from the same pool and so all alike. It is
        // there as long as one of them is.
        draw_health_bar(world, canvas, game_state(world).hp, game_state(world).maxhealth);
      });
  builder.define("py_boss_o")
      .parent("pyb_par")
      .counts_as("boss_o")
      .sprite("py_boss_s")
      .on_create(awaken)
      .on_step(hover);
  builder.define("pyb_coffin_o")
      .parent("pyb_par")
      .sprite("pyb_coffin_s")
      .on_create([](World& world, Instance& self) {
        fill_pool(world, self);
        self.vspeed = kCoffinFall;
      })
      .on_step(settle_and_curse);
  define_curse(builder);
  define_scarab_death(builder);
  define_boss_platform(builder, "pyb_plat_o", "pyb_plat_s");
}

}  // namespace thistlewick
