// The purple spider, which rides up and down on a thread and spits at the witch. Either falls without the
// other.

#include <utility>

#include "core/find_witch.h"
#include "core/sound_priorities.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"
#include "environment/tethers.h"

namespace thistlewick {
namespace {

struct Names : NameList {
  KindId thread = kind("faden_o");
  KindId spider = kind("spiderhang_purple_o");
  KindId muzzle = kind("spider_hang_bshoot_o");
  KindId falls = kind("spider_falls_purple_o");
  PathId up_and_down = path(5);
};

constexpr double kThreadSpeed = 4;
// Her touch and a shot each take one through fray, so hp runs 2, 1, 0.
constexpr Toughness kThread = {.hp = 2, .fewest_chunks = 12, .most_chunks = 15, .shake = 2};

constexpr EnemyState kHangs = {.kind = "spiderhang_purple_o",
                               .sprite = "spiderhang_purple_s",
                               .touch = kPlainHit,
                               .parent = "obj_spider_par"};
constexpr Toughness kSpider = {.hp = 6, .fewest_chunks = 12, .most_chunks = 15, .shake = 2};
constexpr Sight kSight = {.widths = 6, .above = 150, .below = 150};
constexpr int kReloadAlarm = 0;
constexpr int kReloadFrames = 120;
constexpr double kEagerAnimationSpeed = 0.6;
constexpr double kFallingSpeed = 8;
constexpr double kFallingSpin = -3;

// Where the muzzle is created, measured from the spider: one at (300, 100) gets its muzzle at
// (300, 165).
constexpr Vec2 kAtFangs = {0, 65};
constexpr Muzzle kMuzzle = {.kind = "spider_hang_bshoot_o",
                            .sprite = "spider_hangbefore_shoot_s",
                            .shot = "spiderhang_shoot_o",
                            .shooter = kHangs.kind,
                            .offset = {0, 80}};

struct SpiderFields {
  // Cleared as it spits at a sighting and set again by the reload alarm. The opening spit of
  // start_eagerly leaves it alone, so that one costs no reload.
  bool canshot = true;
};

// The thread does the travelling: it follows the path and runs it backward at the end, while the
// spider keeps to it through hold_on_to.
void spin_thread(World& world, Instance& self) {
  make_breakable(world, self, kThread);
  world.start_path(self, world.names<Names>().up_and_down, kThreadSpeed, PathEnd::kReverse);
}

// The thread's half of the bond: it breaks once it has lost touch with the spider. ride_thread is
// the other half.
void snap_if_bare(World& world, Instance& self) {
  if (has_lost_touch_with(world, self, world.names<Names>().spider)) break_target(world, self);
}

void fray(World& world, Instance& thread) {
  --breakable(thread).hp;
  break_if_spent(world, thread);
}

void define_thread(CatalogueBuilder& builder) {
  KindBuilder thread = builder.define("faden_o").sprite("faden_s").depth(kBehindTerrain);
  thread.on_create(spin_thread)
      .on_step(snap_if_bare)
      .on_draw(draw_with_hit_flash)
      .on_outside_room(destroy_self);
  thread.on_touch("oPlayer",
                  [sound = builder.sound("snd_enemyhit")](World& world, Instance& self, Instance&) {
                    // Her touch has no ShotKind to give to show_hit, so the sound and the alpha
                    // are set by hand.
                    world.play_sound(sound, kLowPriority);
                    breakable(self).alpha = 1;
                    fray(world, self);
                  });
  on_shots(thread, [](World& world, Instance& self, ShotKind shot) {
    // On a thread the stars burst red, as the first spell does.
    show_hit(world, self, shot == ShotKind::kH ? ShotKind::kE : shot);
    fray(world, self);
  });
}

// Losing the thread and running out of hp lead to the same falling kind. The first change skips
// the creation step, and the check that follows uses 0 as its limit.
void ride_thread(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  if (!hold_on_to(world, self, names.thread)) world.change_kind_without_create(self, names.falls);
  die_if_spent(world, self, 0, names.falls);
}

void gather_venom(World& world, const Instance& self) {
  world.create(world.names<Names>().muzzle, self.position() + kAtFangs);
}

// Riding comes first, since it must go on even with no witch in the room.
void hang(World& world, Instance& self) {
  ride_thread(world, self);
  const Instance* witch = find_witch(world);
  if (witch == nullptr) return;
  for_each_sighting(self, *witch, kSight, [&](int /*toward_her*/) {
    // Reads and clears the flag in one go, so a second sighting before the alarm rings, 120 frames
    // later, does nothing.
    if (!std::exchange(self.fields<SpiderFields>().canshot, false)) return;
    gather_venom(world, self);
    self.set_alarm(kReloadAlarm, kReloadFrames);
  });
}

// Needs its own make_breakable, because settle moves on to the hanging kind without running that
// kind's creation step.
void start_eagerly(World& world, Instance& self) {
  make_breakable(world, self, kSpider);
  self.animation_speed = kEagerAnimationSpeed;
  gather_venom(world, self);
}

void settle(World& world, Instance& self) {
  // Undoes the 0.6 set by start_eagerly. The creation step is skipped below, as it would call
  // make_breakable again on a spider that may be wounded.
  self.animation_speed = 1;
  world.change_kind_without_create(self, world.names<Names>().spider);
}

// The velocity is set anew in each step, so it falls at a steady 8 and does not gather speed,
// turning by -3 a step.
void plummet(World& /*world*/, Instance& self) {
  self.set_velocity({0, kFallingSpeed});
  self.turn_by(kFallingSpin);
}

void launch_venom(World& world, Instance& self) {
  constexpr double kSpeed = 5;
  self.hspeed = kSpeed;  // for want of a witch
  head_for_witch(world, self, kSpeed);
}

}  // namespace

void define_hanging_spider(CatalogueBuilder& builder) {
  // Must come before the handlers run, as they look their kinds up through world.names<Names>().
  builder.resolve<Names>();
  define_thread(builder);

  KindBuilder spider = define_enemy_state(builder, kHangs).shows_later("spider_shoot_s");
  spider.on_create([](World& world, Instance& self) { make_breakable(world, self, kSpider); }).on_step(hang);
  spider.on_alarm(kReloadAlarm, [](World&, Instance& self) { self.fields<SpiderFields>().canshot = true; });

  // This one spits once as the room starts, wherever she is.
  builder.define("spiderhanf_purple2_o")
      .parent(kHangs.kind)
      .sprite("spiderhang_start_s")
      .shows_later("spider_shoot_s")
      .on_create(start_eagerly)
      .on_step(ride_thread)
      .on_animation_end(settle);
  builder.define("spider_falls_purple_o")
      .sprite("spider_falls_purple_s")
      .on_step(plummet)
      .on_outside_room(destroy_self);

  define_muzzle(builder, kMuzzle);
  define_shot(builder, {.kind = "spiderhang_shoot_o",
                        .sprite = "spider_shoot_s",
                        .launch = launch_venom,
                        .range = 580,
                        .burst = kGreen,
                        .drawn_heading = kVenomHeading});
}

}  // namespace thistlewick
