// The fire boss circles over its lava and throws fireballs; the graveyard boss flies straight at the witch.
// Both leave the same orb and the same two rising platforms.

#include "core/find_witch.h"
#include "enemies/bosses/boss_frame.h"
#include "enemies/bosses/bosses.h"
#include "enemies/bosses/wind_up.h"
#include "enemies/enemy_shots.h"
#include "environment/exhaust_trails.h"
#include "environment/path_movers.h"
#include "environment/pools.h"
#include "environment/splash.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId fireball = kind("Bshoot");
  KindId ground_fire = kind("fireO");
  KindId sinking = kind("bdeadO");
  KindId lava = kind("lava_fire_boss");
  KindId reaper = kind("GY_boss1");
  KindId falling = kind("GY_boss1dies");
  KindId platform = kind("boss_fire_plat_o");
  KindId orb = kind("getspell6_o1");
  SpriteId throwing = sprite("bbody");
  SpriteId standing = sprite("bbodystand");
  SpriteId fireball_trail = sprite("trail_ship_blue_s");
  PathId circuit = path(18);
};

constexpr double kPace = 0.8;
constexpr Vec2 kPlatforms[] = {{3984, 2000}, {4520, 2128}};
constexpr int kPlatformPath = 31;
constexpr double kPlatformSpeed = 6;

constexpr double kFireBossHealth = 100;
constexpr ShotDamage kFireBossDamage = {.ef = 10, .h = 3};
constexpr double kFireBossHeading = 200;
constexpr double kCirclingSpeed = 5;
constexpr int kThrowsOneFrameIn = 60;
constexpr WindUp kKindling = {.shot_sprite = "Bshoot_s", .glow = Colour::rgb(255, 235, 150)};
constexpr double kFireballSpeed = 8;
constexpr double kFireballPace = 0.5;
constexpr double kSinkingSpeed = 9;
constexpr double kSinkingSpin = 0.4;
constexpr double kSinkingPace = 0.2;
constexpr int kSinkingLoopsFrom = 4;

constexpr Vec2 kReaperEntrance = {4160, 368};
constexpr double kReaperHealth = 150;
constexpr ShotDamage kReaperDamage = {.h = 3};
constexpr double kReaperSpeed = 3.5;
constexpr double kFallingSpeed = 5;
constexpr double kFallingSpin = -3;

// Both ------------------------------------------------------------------------------------------------------

double& hps(Instance& self) { return breakable(self).hp; }

// Without gravity he stays up, and his path or heading alone moves him.
void take_flight(World& world, Instance& self, double health) {
  start_boss(world, self, {.hp = health, .animation_speed = kPace, .gravity = 0});
}

KindBuilder define_flyer(CatalogueBuilder& builder, const Name& name, const Name& sprite,
                         const ShotDamage& damage) {
  KindBuilder kind = define_boss_state(builder, name, sprite, "obj_breakable_parent2");
  strikes_on_touch(kind, kSparklessHit);
  // The damage is copied into the handler, which outlives this call. It only lowers the health;
  // the death test is left to circle() and haunt(), in the boss's next step.
  on_shots(kind, [damage](World& world, Instance& self, ShotKind shot) {
    show_hit(world, self, shot);
    // These two kinds of shot add a burst of their own to what show_hit() does.
    const bool bursts_twice = shot == ShotKind::kE || shot == ShotKind::kF;
    if (bursts_twice) world.burst(self.position(), colour_of(shot));
    hps(self) -= damage.of(shot);
  });
  return kind;
}

// The orb appears where the boss died, but the platforms have fixed places in the room, so the way
// out does not depend on where the fight ended.
void leave_orb_and_platforms(World& world, Instance& self) {
  world.create(world.names<Names>().orb, self.position());
  for (const Vec2 place : kPlatforms) world.create(world.names<Names>().platform, place);
}

// The fire boss ---------------------------------------------------------------------------------------------

void stir_lava(World& world, Instance& self, double vertical_speed) {
  constexpr double kPushShare = 0.25;
  Instance* body = liquid_just_crossed(world, self, self.fields<LiquidContact>());
  // Nothing was crossed in this step, so there is nothing to stir.
  if (body == nullptr) return;
  // Any liquid body that he crosses gets a quarter of his vertical speed as a push: 2.25 while he
  // sinks at 9.
  liquid_apply_force_x(*body, self.x(), vertical_speed * kPushShare);
  // The splash is for his own lava only; other liquids just move.
  if (pool_owns(world, world.names<Names>().lava, *body)) {
    splash_through_surface(world, *body, self.x(), vertical_speed, kLavaSplash);
  }
}

void circle(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  die_if_spent(world, self, 0, names.sinking);
  stare_at_witch(world, self, kFireBossHeading);
  if (is_shot_due(world, self, kThrowsOneFrameIn)) {
    // Stays until the animation ends, when the handler in define_fire_boss() puts the standing
    // sprite back.
    self.set_sprite(names.throwing);
    self.animation_speed = kPace;
    world.create(names.fireball, self.position());
  }
  // The path carries him, so his vertical speed is measured as the change in height since the last
  // step.
  stir_lava(world, self, self.y() - self.previous_position().y);
}

void start_sinking(World& world, Instance& self) {
  leave_orb_and_platforms(world, self);
  self.frame = 0;
  self.animation_speed = kSinkingPace;
  // Clears the contact kept from circling, so the sinking body starts with a fresh record and
  // crosses the lava on its own account.
  self.fields<LiquidContact>() = {};
  self.end_path();
}

void sink(World& world, Instance& self) {
  // He must be off the path before the motion below is set, or the two would both move him.
  self.end_path();
  self.set_motion(kDown, kSinkingSpeed);
  self.turn_by(kSinkingSpin);
  stir_lava(world, self, kSinkingSpeed);
}

void define_fire_boss(CatalogueBuilder& builder) {
  // His kind has no trigger here, and his entrance is a path: the creation step sets health and
  // pace first and then puts him on the circuit.
  KindBuilder boss = define_flyer(builder, "boss1", "bbodystand", kFireBossDamage);
  shows_wind_up(builder, boss, kKindling);
  boss.shows_later("trail_ship_blue_s")
      .shows_later("spr_healthbars")
      .on_create([](World& world, Instance& self) {
        take_flight(world, self, kFireBossHealth);
        world.start_path(self, world.names<Names>().circuit, kCirclingSpeed, PathEnd::kContinue,
                         PathPlace::kAbsolute);
      })
      .on_step(circle)
      .on_animation_end([](World& world, Instance& self) {
        self.set_sprite(world.names<Names>().standing);
        self.frame = 0;
        self.animation_speed = kPace;
      });
  define_fallen_boss(builder, "bdeadO", "bdead_s", kSinkingLoopsFrom).on_create(start_sinking).on_step(sink);
}

void launch_fireball(World& world, Instance& self) {
  // With her gone there is nothing to aim at, so the ball gets no speed and no trail.
  if (find_witch(world) == nullptr) return;
  // Aimed once, at creation. The ball does not follow her afterwards, unlike the graveyard boss.
  head_for_witch(world, self, kFireballSpeed);
  self.animation_speed = kFireballPace;
  // A copy, so that the other sprite does not change the shared style.
  TrailStyle flame = kBlueFlameTrail;
  flame.sprite = world.names<Names>().fireball_trail;
  scr_create_trail_full(world, self, flame).depth = self.depth + 1;
}

void define_fireball(CatalogueBuilder& builder) {
  KindBuilder ball = builder.define("Bshoot").sprite("Bshoot_s").depth(kEnemyShotDepth);
  ball.on_create(launch_fireball).on_outside_room(destroy_self);
  strikes_on_touch(ball, kSparklessHit);
  ball.on_touch(Grounds{1, 2, 10}.kinds(builder), [](World& world, Instance& self, Instance& /*ground*/) {
    // Changing the kind runs the creation step of fireO, which starts its animation at 0 and gives
    // it gravity. The fire then burns through once and is gone.
    world.change_kind(self, world.names<Names>().ground_fire);
  });

  KindBuilder fire = builder.define("fireO").sprite("fire_s").depth(kEnemyShotDepth);
  fire.on_create([](World&, Instance& self) {
    self.frame = 0;
    self.animation_speed = kPace;
    self.gravity = kEnemyGravity;
  });
  fire.on_animation_end(destroy_self);
  strikes_on_touch(fire, kSparklessHit);
  lands_on(builder, fire, {1, 2});
}

// The graveyard boss ----------------------------------------------------------------------------------------

void haunt(World& world, Instance& self) {
  die_if_spent(world, self, 0, world.names<Names>().falling);
  // The picture is drawn looking left, so it is turned from there.
  stare_at_witch(world, self, kLeft);
  // Turned to the right, the picture would be upside down.
  if (const int way = sign(self.hspeed); way != 0) self.set_scale({self.xscale(), way > 0 ? -1.0 : 1.0});
  // Aimed anew in each step, so he follows her wherever she goes.
  head_for_witch(world, self, kReaperSpeed);
}

void define_graveyard_boss(CatalogueBuilder& builder) {
  // He enters at a fixed place, so the handler has no use for her position.
  define_boss_trigger(builder, "playerpassingCNTR2", "GY_boss1_s", [](World& world, const Instance&) {
    world.create(world.names<Names>().reaper, kReaperEntrance);
  });
  define_flyer(builder, "GY_boss1", "GY_boss1_s", kReaperDamage)
      .on_create([](World& world, Instance& self) { take_flight(world, self, kReaperHealth); })
      .on_step(haunt);
  builder.define("GY_boss1dies")
      .sprite("GY_boss1dies_s")
      .on_create(leave_orb_and_platforms)
      .on_step([](World&, Instance& self) {
        // Set in each step, so nothing slows the fall. At 3 degrees a step he turns once round in
        // 120 steps, until he leaves the room.
        self.set_motion(kDown, kFallingSpeed);
        self.turn_by(kFallingSpin);
      })
      .on_outside_room(destroy_self);
}

}  // namespace

void define_flying_bosses(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_fire_boss(builder);
  define_fireball(builder);
  define_graveyard_boss(builder);
  // These are the platforms that leave_orb_and_platforms() creates, and this path is what makes
  // them rise.
  define_path_mover(builder, "boss_fire_plat_o", "boss_fire_plat_s",
                    {.path = builder.path(kPlatformPath), .pSpd = kPlatformSpeed, .reverse = false});
}

}  // namespace thistlewick
