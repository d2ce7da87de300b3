// The yeti of the cold mountain paces his cave, and halts to send a shot to the left: a low one to jump, or a
// high one to stay under.

#include "core/find_witch.h"
#include "enemies/bosses/boss_frame.h"
#include "enemies/bosses/bosses.h"
#include "enemies/enemy_shots.h"

namespace thistlewick {
namespace {

// The strings must match those passed to the define calls below, except that the orb is defined
// with the other spell orbs.
struct Names : NameList {
  KindId walking = kind("MB_walk_o");
  KindId low_attack = kind("MB_ataDOWN_o");
  KindId high_attack = kind("MB_ataUP_o");
  KindId shot = kind("MB_shoot_o");
  KindId dead = kind("MB_dies_o");
  KindId platform = kind("MB_plat_o");
  KindId orb = kind("getspell3_o1");
  PathId beat = path(41);
};

constexpr Vec2 kEntrance = {3488, 416};
constexpr Vec2 kPlatform = {4150, 1800};

constexpr Start kStart = {.hp = 200, .speed = 5, .gravity = 2};
constexpr double kWalkingSpeed = 4;
// Two draws are made in a frame, one for each attack, so he attacks in about 2 frames of 100 (1 -
// 0.99 * 0.99), or once in some 50 frames.
constexpr int kAttacksOneFrameIn = 100;
constexpr double kAttackingPace = 0.6;
constexpr int kShotFrame = 12;
constexpr double kShotSpeed = 9;
constexpr Hit kSwipe = {.spark = Spark::kWithout, .knocks_back = true};
constexpr double kDyingPace = 0.7;
constexpr int kLastDyingFrame = 26;

struct Attack {
  const char* kind;
  const char* sprite;
  Vec2 shot_from;  // whichever way he faces
};
// The step handlers keep references to these entries, so the table must last as long as the
// catalogue does.
constexpr Attack kAttacks[] = {{.kind = "MB_ataUP_o", .sprite = "MB_ataUP_s", .shot_from = {-200, 28}},
                               {.kind = "MB_ataDOWN_o", .sprite = "MB_ataDOWN_s", .shot_from = {-200, 155}}};

// Runs when he enters, and not when he comes back from an attack. The path turns round at its end,
// so he paces until something else changes him.
void start_pacing(World& world, Instance& self) {
  face(self, -1);
  start_boss(world, self, kStart);
  world.start_path(self, world.names<Names>().beat, kWalkingSpeed, PathEnd::kReverse, PathPlace::kAbsolute);
}

void pace(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  if (find_witch(world) != nullptr) {
    for (const KindId attack : {names.low_attack, names.high_attack}) {
      if (world.play_random.one_in(kAttacksOneFrameIn)) world.change_kind(self, attack);
    }
  }
  // Stands outside the test for the witch, so he can die while there is none.
  die_if_spent(world, self, 0, names.dead);
}

// Only the path's speed is set to 0. The path itself stays with him, so that pace_on can send him
// on from where he halted.
void wind_up(World& world, Instance& self) {
  self.path.speed = 0;
  self.frame = 0;
  self.animation_speed = kAttackingPace;
  if (const Instance* witch = find_witch(world)) face_toward(self, *witch);
}

// Always toward the path's end, even if he was on his way back.
void pace_on(World& world, Instance& self) {
  self.path.speed = kWalkingSpeed;
  self.animation_speed = 1;
  // With its create event, the walking kind would run start_pacing again, and so start_boss and
  // the path from its beginning.
  world.change_kind_without_create(self, world.names<Names>().walking);
}

KindBuilder define_state(CatalogueBuilder& builder, const Name& name, const Name& sprite, const Hit& touch) {
  KindBuilder kind = define_boss_state(builder, name, sprite);
  strikes_on_touch(kind, touch);
  lands_on(builder, kind, {1});
  return kind;
}

void define_attack(CatalogueBuilder& builder, const Attack& attack) {
  define_state(builder, attack.kind, attack.sprite, kSwipe)
      .on_create(wind_up)
      .on_step([&attack](World& world, Instance& self) {
        const auto& names = world.names<Names>();
        // The frame is a sum of fractions and may miss 12 by a rounding error, hence the
        // approximate test.
        if (approx::equal(self.frame, kShotFrame)) {
          world.create(names.shot, self.position() + attack.shot_from);
        }
        die_if_spent(world, self, 0, names.dead);
      })
      .on_animation_end(pace_on);
}

void define_hailstone(CatalogueBuilder& builder) {
  KindBuilder shot = builder.define("MB_shoot_o").sprite("MB_shoot_s").depth(kEnemyShotDepth);
  shot.on_create([](World&, Instance& self) {
    // The shot flies left whichever way he faces, since neither its direction nor its starting
    // offset is taken from him.
    face(self, -1);
    self.hspeed = -kShotSpeed;
  });
  shot.on_outside_room(destroy_self);
  strikes_on_touch(shot, kPlainHit);
}

// Becoming the dead kind does not take him off his path, so the path is ended here, and he falls
// where he was hit. The orb appears at that same place.
void collapse(World& world, Instance& self) {
  world.create(world.names<Names>().platform, kPlatform);
  self.frame = 0;
  self.hspeed = 0;
  self.animation_speed = kDyingPace;
  self.end_path();
  world.create(world.names<Names>().orb, self.position());
}

}  // namespace

void define_mountain_boss(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_boss_trigger(builder, "MB_spawn_o", "MB_walk_s", [](World& world, const Instance&) {
    world.create(world.names<Names>().walking, kEntrance);
  });
  // Walking into him gives a sparkless hit, while the attack states use kSwipe, which also knocks
  // the witch back.
  define_state(builder, "MB_walk_o", "MB_walk_s", kSparklessHit).on_create(start_pacing).on_step(pace);
  for (const Attack& attack : kAttacks) define_attack(builder, attack);
  define_hailstone(builder);
  KindBuilder dead = define_fallen_boss(builder, "MB_dies_o", "MB_dies_s", kLastDyingFrame);
  lands_on(builder, dead.depth(kFallenBossDepth).on_create(collapse), {1});
  define_boss_platform(builder, "MB_plat_o", "MB_plat_s");
}

}  // namespace thistlewick
