// The castle guard marches after the witch, swings when she is near and leaps to her floor when she is not on
// his. A door falls shut behind her, and rises when he has fallen.

#include "core/find_witch.h"
#include "enemies/bosses/boss_frame.h"
#include "enemies/bosses/bosses.h"
#include "enemies/enemy_shots.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId walking = kind("boss_guard_walk_o");
  KindId tired = kind("boss_guard_tired_o");
  KindId attacking = kind("boss_guard_atack_O");
  KindId leaping_up = kind("boss_guard_jump_o");
  KindId leaping_down = kind("boss_guard_jump_o2");
  KindId dead = kind("boss_guard_dies_o");
  KindId door = kind("boss_guard_door_o");
  KindId orb = kind("getspell4_o1");
};

constexpr Vec2 kEntrance = {1812, 912};
constexpr double kHealth = 125;
// The last fifth of his health.
constexpr double kTiresAt = 25;

struct Gait {
  double speed;
  Sight sight;
};
constexpr Gait kFresh = {.speed = 4, .sight = {.widths = 3.4, .above = 100, .below = 100, .turns = false}};
constexpr Gait kTired = {.speed = 3, .sight = {.widths = 3.4, .above = 110, .below = 99, .turns = false}};
constexpr Turn kTurn = {.animation_speed = 0.9};

constexpr double kSwingingSpeed = 4;
constexpr double kSwingingPace = 0.6;
constexpr Hit kHammerBlow = {.spark = Spark::kWithout, .knocks_back = true};

constexpr double kLeapsWithin = 10;
constexpr double kLeapsUpBeyond = 200;
constexpr double kLeapsDownBeyond = 100;
constexpr double kLeapSpeed = 8;
constexpr int kUpwardPath = 37;
constexpr int kDownwardPath = 36;

constexpr double kDyingPace = 0.3;
constexpr int kLastDyingFrame = 26;

// At 14 a frame the door needs about 54 frames to fall this far, which gives her time to step out
// from under it.
constexpr Vec2 kDoorOverHer = {0, -750};
constexpr double kDoorFallSpeed = 14;
constexpr double kDoorCrushesFrom = 8;
constexpr double kDoorRiseSpeed = 5;

struct Fence {
  const char* hangs;
  const char* falls;
};
constexpr Fence kFences[] = {{"casfencedesleftCNTRO", "casdesleftfallLEFTO"},
                             {"casfencedesMIDCNTRO", "casdesfallMidO"},
                             {"casfenceRightCNTRO", "casdesfallRightO"}};

void start_fight(World& world, const Instance& witch) {
  world.create(world.names<Names>().door, witch.position() + kDoorOverHer);
  world.create(world.names<Names>().walking, kEntrance);
}

// Exactly above or below her the sign is 0 and he keeps his speed, so he walks on and does not
// stop dead.
void make_for(Instance& self, const Instance& witch, double speed) {
  if (const int way = sign(witch.x() - self.x()); way != 0) self.hspeed = way * speed;
}

// y grows downward, so her height above him is -to_her.y. She must be within 10 to the side, and
// then more than 200 above or more than 100 below: at 250 above he leaps up, at 150 above he
// stays. The two tests cannot both hold.
void leap_to_her_floor(World& world, Instance& self, const Instance& witch) {
  const Vec2 to_her = witch.position() - self.position();
  if (!approx::less(std::abs(to_her.x), kLeapsWithin)) return;
  if (approx::greater(-to_her.y, kLeapsUpBeyond)) world.change_kind(self, world.names<Names>().leaping_up);
  if (approx::greater(to_her.y, kLeapsDownBeyond)) world.change_kind(self, world.names<Names>().leaping_down);
}

void pursue(World& world, Instance& self, const Gait& gait) {
  const Instance* witch = find_witch(world);
  // Set in each step because a swing turns gravity off, and walk_on() runs no creation step that
  // could bring it back.
  self.gravity = kEnemyGravity;
  // The speed comes before the facing, which is taken from it. With her gone he keeps the speed
  // that he had and goes on walking.
  if (witch != nullptr) make_for(self, *witch, gait.speed);
  face_from_speed(self);
  if (witch == nullptr) return;
  attack_on_sight(world, self, *witch, gait.sight, world.names<Names>().attacking);
  leap_to_her_floor(world, self, *witch);
}

void walk(World& world, Instance& self) {
  pursue(world, self, kFresh);
  // Swings and leaps both end in the walking kind, so this test also sends a tired guard back to
  // trudging. There is no death test here: a blow from 30 to below 0 makes him tired first, and
  // trudge() then lets him die.
  if (approx::at_most(breakable(self).hp, kTiresAt)) {
    world.change_kind_without_create(self, world.names<Names>().tired);
  }
}

void trudge(World& world, Instance& self) {
  pursue(world, self, kTired);
  die_if_spent(world, self, 0, world.names<Names>().dead);
}

void walk_on(World& world, Instance& self) {
  // The creation step of the walking kind calls start_boss, which would give him his full health
  // back after every swing or leap.
  world.change_kind_without_create(self, world.names<Names>().walking);
}

// Only the two kinds on foot land on floors and turn at markers. Swings and leaps come from
// define_fence_breaker() and have neither.
KindBuilder define_on_foot(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  KindBuilder kind = define_boss_state(builder, name, sprite);
  strikes_on_touch(kind, kSparklessHit);
  turns_at_markers(kind, kTurn);
  lands_on(builder, kind, {1});
  return kind;
}

KindBuilder define_fence_breaker(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  KindBuilder kind = define_boss_state(builder, name, sprite);
  for (const Fence& fence : kFences) {
    // The falling kind is looked up once, here, and copied into the handler, which runs long after
    // this loop has ended.
    kind.on_touch(fence.hangs, [falls = builder.kind(fence.falls)](World& world, Instance&, Instance& piece) {
      world.change_kind(piece, falls);
    });
  }
  return kind;
}

void define_swing(CatalogueBuilder& builder) {
  KindBuilder kind = define_fence_breaker(builder, "boss_guard_atack_O", "boss_guard_atack_s");
  kind.on_create([](World&, Instance& self) {
    self.frame = 0;
    self.animation_speed = kSwingingPace;
    self.gravity = 0;
    // No floor stops him in a swing, so one begun in a fall would take him through it for good.
    self.vspeed = 0;
  });
  // He keeps closing in at 4 during the swing, and can die in the middle of it.
  kind.on_step([](World& world, Instance& self) {
    if (const Instance* witch = find_witch(world)) make_for(self, *witch, kSwingingSpeed);
    die_if_spent(world, self, 0, world.names<Names>().dead);
  });
  kind.on_animation_end([](World& world, Instance& self) {
    // Undoes the slower pace of the swing, since walk_on() skips the creation step.
    self.animation_speed = 1;
    walk_on(world, self);
  });
  strikes_on_touch(kind, kHammerBlow);
}

// A leap has no death test, so a guard whose health runs out in the air finishes his path first
// and falls once he is on foot again.
KindBuilder define_leap(CatalogueBuilder& builder, const Name& name, int path_number) {
  return define_fence_breaker(builder, name, "boss_guard_jump_s")
      .on_create([path = builder.path(path_number)](World& world, Instance& self) {
        world.start_path(self, path, kLeapSpeed, PathEnd::kStop);
      })
      .on_path_end(walk_on);
}

void raise_doors(World& world) {
  // Upward is negative. The speed also keeps a rising door below the crushing limit in
  // define_door().
  world.for_each(world.names<Names>().door, [](Instance& door) { door.vspeed = -kDoorRiseSpeed; });
}

void define_guard_death(CatalogueBuilder& builder) {
  KindBuilder dead = builder.define("boss_guard_dies_o").sprite("boss_guard_dies_s").depth(kFallenBossDepth);
  dead.on_create([](World& world, Instance& self) {
    self.frame = 0;
    self.animation_speed = 1;
    self.stop();
    world.create(world.names<Names>().orb, self.position());
    raise_doors(world);
  });
  // Takes over from the pace of 1 that the creation step sets, so the fall plays at 0.3 from his
  // first step on.
  dead.on_step([](World&, Instance& self) { self.animation_speed = kDyingPace; });
  dead.on_animation_end([](World& world, Instance& self) {
    // Each end of the animation comes back to this frame, so he stays down, and the doors are sent
    // up again each time.
    self.frame = kLastDyingFrame;
    raise_doors(world);
  });
  dead.on_draw_gui(draw_own_health_bar);
  lands_on(builder, dead, {1, 2});
}

void define_door(CatalogueBuilder& builder) {
  KindBuilder door = builder.define("boss_guard_door_o").parent("oParSolid").sprite("boss_guard_door_s");
  door.on_create([](World&, Instance& self) { self.vspeed = kDoorFallSpeed; });
  door.on_touch("oPlayer", [](World& world, Instance& self, Instance& /*witch*/) {
    // A door falling at 14 passes the test and restarts the room. One that rises at -5 or stands
    // still does not, so she can touch it then.
    if (approx::at_least(self.vspeed, kDoorCrushesFrom)) world.restart_room();
  });
  door.on_outside_room(destroy_self);
  lands_on(builder, door, {1, 2});
}

}  // namespace

void define_castle_guard(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_boss_trigger(builder, "playerpassingCNTR", "boss_guard_walk_s", start_fight)
      .shows_later("boss_guard_door_s");
  // Only this first state sets the health. The tired kind below keeps the empty creation step, and
  // so the health that he has left.
  define_on_foot(builder, "boss_guard_walk_o", "boss_guard_walk_s")
      .on_create([](World& world, Instance& self) { start_boss(world, self, {.hp = kHealth}); })
      .on_step(walk);
  define_on_foot(builder, "boss_guard_tired_o", "boss_guard_tired_s").on_step(trudge);
  define_swing(builder);
  define_leap(builder, "boss_guard_jump_o", kUpwardPath).on_step([](World& world, Instance& self) {
    if (const Instance* witch = find_witch(world)) face_toward(self, *witch);
  });
  define_leap(builder, "boss_guard_jump_o2", kDownwardPath);
  define_guard_death(builder);
  define_door(builder);
}

}  // namespace thistlewick
