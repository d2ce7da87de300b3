// The spider of greenland comes down on a thread, and then walks two paths in turn, spitting and rearing up.

#include "core/find_witch.h"
#include "enemies/bosses/boss_frame.h"
#include "enemies/bosses/bosses.h"
#include "enemies/bosses/wind_up.h"
#include "enemies/enemy_shots.h"
#include "environment/tethers.h"

namespace thistlewick {
namespace {

// Of the walking states only the first walk is needed here. The others are reached through kBeats.
struct Names : NameList {
  KindId hanging = kind("spiderboss_hang");
  KindId thread = kind("boss_faden");
  KindId falling = kind("spider_falls_purple_o");
  KindId landing = kind("spiderboss_toground_o");
  KindId first_walk = kind("spiderboss_walk_o");
  KindId shot = kind("spiderboss_shoot_o");
  KindId dead = kind("spiderboss_dies_o");
  KindId platform = kind("spiderboss_plat_o");
  KindId orb = kind("getspell2_o1");
};

constexpr Vec2 kEntrance = {5440, 70};
constexpr Vec2 kEarlyPlatform = {5760, 1900};
constexpr Vec2 kPlatform = {5900, 2200};

constexpr double kHealth = 60;
// The boss is spent at 10, so of its 60 points 50 have to be taken.
constexpr double kDiesAt = 10;
constexpr int kFewestChunks = 12;
constexpr int kMostChunks = 15;
constexpr Toughness kThread = {.fewest_chunks = kFewestChunks, .most_chunks = kMostChunks, .shake = 2};
constexpr double kThreadSpeed = 4;
constexpr double kWalkingSpeed = 5;
constexpr double kWalkingGravity = 2;
constexpr int kSpitsOneFrameIn = 50;
constexpr Sight kSight = {.widths = 2, .above = 50, .below = 50, .turns = false};
constexpr Vec2 kMouth = {-50, -20};
// Declared ahead of its body, because kDrool needs its address.
double back_spit_ripeness(World& world, const Instance& self);
constexpr WindUp kDrool = {.shot_sprite = "spiderboss_shoot_s",
                           .glow = Colour::rgb(182, 255, 106),
                           .mouth = {-28, 34},
                           .rises_behind = "spiderboss_bristle_s",
                           .foot = {24, -108},
                           .ripens_too = back_spit_ripeness};
// She is warned from this far beside its box, while she is higher than it.
constexpr double kBackWarnsWithin = 190;
constexpr double kShotSpeed = 9;
constexpr double kDyingPace = 0.3;
constexpr int kLastDyingFrame = 17;

// One of its two walks, with the states that belong to it. Those of the second walk, the other way, are the
// twins of the first's, their names ending in _o2.
struct Beat {
  const char* walks;
  const char* spits;
  const char* rears;
  // Taken up when the path of this walk ends.
  const char* next_walk;
  int path;
  // The art faces left, so 1 leaves it so and -1 turns it to the right.
  double xscale;
};

// Each entry names the other's walk as the next, so the two take turns until the boss dies.
// Handlers keep references to the entries.
constexpr Beat kBeats[] = {
    {.walks = "spiderboss_walk_o",
     .spits = "spiderboss_idle_o",
     .rears = "spiderboss_atack_o",
     .next_walk = "spiderboss_walk_o2",
     .path = 38,
     .xscale = 1},
    {.walks = "spiderboss_walk_o2",
     .spits = "spiderboss_idle_o2",
     .rears = "spiderboss_atack_o2",
     .next_walk = "spiderboss_walk_o",
     .path = 39,
     .xscale = -1},
};

// Kept on the instance, so a new fight starts with the flag unset.
struct HangingFields {
  bool has_raised_platform = false;
};

// Boss and thread start at the same place and look for each other in their steps, so they are
// created together.
void start_fight(World& world, const Instance& /*witch*/) {
  world.create(world.names<Names>().hanging, kEntrance);
  world.create(world.names<Names>().thread, kEntrance);
}

bool is_spent(Instance& self) { return approx::at_most(breakable(self).hp, kDiesAt); }

void hang(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  // The exchange sets the flag and gives its old value, so the platform is raised in the first
  // spent step and not again. A boss spent on the thread does not die there: it still has to come
  // down, and dies in its first walking step.
  if (is_spent(self) && !std::exchange(self.fields<HangingFields>().has_raised_platform, true)) {
    world.create(names.platform, kEarlyPlatform);
  }
  // Once there is no thread to hold on to, the boss falls. The change skips the create event.
  if (!hold_on_to(world, self, names.thread)) world.change_kind_without_create(self, names.falling);
}

// It has no parent that takes spells: cutting it would drop the boss, orb and all, out of the room.
void define_thread(CatalogueBuilder& builder) {
  builder.define("boss_faden")
      .sprite("boss_faden_s")
      .depth(kBehindTerrain)
      .on_create([](World& world, Instance& self) {
        make_breakable(world, self, kThread);
        self.vspeed = kThreadSpeed;
      })
      .on_step([](World& world, Instance& self) {
        // The thread does not outlast the hanging boss: when it loses touch with it, it breaks by
        // itself.
        if (has_lost_touch_with(world, self, world.names<Names>().hanging)) break_target(world, self);
      })
      .on_draw([](World&, Instance& self, Canvas& canvas) {
        const Box end = self.bbox();
        // Tiled from the top of the room down to the thread's lower end, so it seems to grow
        // longer as it sinks.
        canvas.sprite_tiled(self.sprite(), {end.left, 0, end.right, end.bottom}, self.position());
      });
}

KindBuilder define_on_foot(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  KindBuilder kind = define_boss_state(builder, name, sprite);
  strikes_on_touch(kind, kPlainHit);
  lands_on(builder, kind, {1});
  return kind;
}

// A change of kind keeps the frame, so a state that waits for the end of its animation starts it
// over, to play it in full.
void rewind(World& /*world*/, Instance& self) { self.frame = 0; }

void define_descent(CatalogueBuilder& builder) {
  KindBuilder hanging = define_boss_state(builder, "spiderboss_hang", "spiderboss_hang_s");
  hanging.on_create([](World& world, Instance& self) {
    // It breaks into fewer pieces than the other bosses.
    start_boss(world, self,
               {.hp = kHealth, .gravity = 0, .fewest_chunks = kFewestChunks, .most_chunks = kMostChunks});
  });
  hanging.on_step(hang);
  strikes_on_touch(hanging, kPlainHit);
  hanging.on_touch("ground1_o", [](World& world, Instance& self, Instance& ground) {
    land_on(self, ground);
    // The states on the ground do not call start_boss, so the damage done on the thread still
    // counts.
    world.change_kind(self, world.names<Names>().landing);
  });

  define_on_foot(builder, "spiderboss_toground_o", "spiderboss_toground_s")
      .on_create(rewind)
      .on_step([](World&, Instance& self) { self.gravity = kEnemyGravity; })
      .on_animation_end(
          [](World& world, Instance& self) { world.change_kind(self, world.names<Names>().first_walk); });
}

// Heights grow downward, so a smaller y is higher. The edges themselves do not count: with a box
// from 100 to 200, x = 100 is not over the back and x = 101 is.
bool is_over_its_back(const Instance& self, const Instance& witch) {
  return approx::less(witch.y(), self.y()) && approx::greater(witch.x(), self.bbox().left) &&
         approx::less(witch.x(), self.bbox().right);
}

// Over its back it spits at once, so its back bristles as she comes near and while she stays.
double back_spit_ripeness(World& world, const Instance& self) {
  const Instance* witch = find_witch(world);
  if (witch == nullptr || !approx::less(witch->y(), self.y())) return 0;
  const Box box = self.bbox();
  // The distance to the nearer side of the box, or 0 between its sides, where both differences are
  // negative. With a box from 1000 to 1200 and the witch at 1295 it is 95, which makes a ripeness
  // of 0.5; from 1390 on it is 0.
  const double beside = std::max({box.left - witch->x(), witch->x() - box.right, 0.0});
  return std::clamp(1 - beside / kBackWarnsWithin, 0.0, 1.0);
}

// One step of either walk. The boss spits when the dice say so or when the witch is over its back,
// and rears up when she comes in sight.
void walk(World& world, Instance& self, KindId spits, KindId rears) {
  self.gravity = kWalkingGravity;
  // Unlike other steps this one ends at death, or a later test would wake it to drop a second orb.
  if (is_spent(self)) return world.change_kind(self, world.names<Names>().dead);
  // Only the walk counts down to the next spit. While the boss spits or rears up, the count stands
  // still.
  if (is_shot_due(world, self, kSpitsOneFrameIn)) world.change_kind(self, spits);
  // The facing is brought up to date before the test of what the boss can see.
  face_from_speed(self, Art::kFacesLeft);
  if (const Instance* witch = find_witch(world)) {
    attack_on_sight(world, self, *witch, kSight, rears);
    if (is_over_its_back(self, *witch)) world.change_kind(self, spits);
  }
}

// It goes on along its path meanwhile, and misses the path's end if that comes now.
KindBuilder define_threat(CatalogueBuilder& builder, const Name& name, const Name& sprite, KindId walks) {
  return define_on_foot(builder, name, sprite)
      .on_step(
          [](World& world, Instance& self) { die_if_spent(world, self, kDiesAt, world.names<Names>().dead); })
      .on_animation_end(
          [walks](World& world, Instance& self) { world.change_kind_without_create(self, walks); });
}

void define_beat(CatalogueBuilder& builder, const Beat& beat) {
  KindBuilder walks = define_on_foot(builder, beat.walks, "spiderboss_walk_s");
  // Both threats need the id of the walk they return to, so the walk is defined before them,
  // though its own handlers follow later.
  KindBuilder spits = define_threat(builder, beat.spits, "spiderboss_spit_s", walks.id());
  KindBuilder rears = define_threat(builder, beat.rears, "spiderboss_rear_s", walks.id());
  for (const KindBuilder& state : {walks, spits, rears}) shows_wind_up(builder, state, kDrool);

  walks.on_create([&beat, path = builder.path(beat.path)](World& world, Instance& self) {
    self.frame = 0;
    self.set_xscale(beat.xscale);
    // The path stops at its end, and the handler below then starts the other walk, whose create
    // event sets out on the other path.
    world.start_path(self, path, kWalkingSpeed, PathEnd::kStop, PathPlace::kAbsolute);
  });
  walks.on_step([spits = spits.id(), rears = rears.id()](World& world, Instance& self) {
    walk(world, self, spits, rears);
  });
  // For the first beat this names a kind that is defined only in the next call of define_beat.
  walks.on_path_end(becomes(builder.kind(beat.next_walk)));
  spits.on_create([&beat](World& world, Instance& self) {
    self.frame = 0;
    self.set_xscale(beat.xscale);
    // The offset is multiplied by the scale, so the shot leaves from the side he faces: 50 to the
    // left at a scale of 1, and 50 to the right at -1.
    world.create(world.names<Names>().shot, self.position() + kMouth * self.pose().scale);
  });
  rears.on_create(rewind);
}

void define_venom(CatalogueBuilder& builder) {
  KindBuilder shot = builder.define("spiderboss_shoot_o").sprite("spiderboss_shoot_s").depth(kEnemyShotDepth);
  shot.on_create([](World& world, Instance& self) { head_for_witch(world, self, kShotSpeed); })
      .on_step([](World&, Instance& self) { self.set_angle(self.direction() - kUp); })
      .on_outside_room(destroy_self);
  strikes_on_touch(shot, kPlainHit);
}

// The spider can die in the middle of its path, which must end or it would carry the body on. The
// orb appears where the boss died.
void define_spider_death(CatalogueBuilder& builder) {
  KindBuilder dead = define_fallen_boss(builder, "spiderboss_dies_o", "spiderboss_dies_s", kLastDyingFrame);
  dead.on_create([](World& world, Instance& self) {
    self.frame = 0;
    self.end_path();
    world.create(world.names<Names>().platform, kPlatform);
    world.create(world.names<Names>().orb, self.position());
  });
  // Set again in each step, so the pace holds. At 0.3 it takes about 57 steps to reach frame 17.
  dead.on_step([](World&, Instance& self) { self.animation_speed = kDyingPace; });
  lands_on(builder, dead, {1, 2});
}

}  // namespace

void define_spider_boss(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_boss_trigger(builder, "spiderboss_spawner_o", "spiderboss_hang_s", start_fight);
  define_thread(builder);
  define_descent(builder);
  for (const Beat& beat : kBeats) define_beat(builder, beat);
  define_venom(builder);
  define_spider_death(builder);
  define_boss_platform(builder, "spiderboss_plat_o", "spiderboss_plat_s");
}

}  // namespace thistlewick
