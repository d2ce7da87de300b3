// The walking spider, which lobs venom ahead of itself now and then, wherever the witch may be.

#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/trail.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// The names are turned into ids once, in define_walking_spider, and the handlers then read them
// through world.names. The two muzzle names must match those in kSides, or spit would create a
// kind that define_venom never set up.
struct Names : NameList {
  KindId left_muzzle = kind("spiderwalk_bshoot_o");
  KindId right_muzzle = kind("spiderwalk_bshoot2_o");
  KindId death = kind("spider_dies_o");
  KindId coin_box = kind("crumbleBOX2");
};

constexpr EnemyState kWalks = {.kind = "spider_Walk_o",
                               .sprite = "spider_walk_s",
                               .touch = kPlainHit,
                               .turn = Turn{.animation_speed = 0.9, .art = Art::kFacesLeft},
                               .lands_on = {1, 2, 3},
                               .parent = "obj_spider_par"};
constexpr Start kStart = {.hp = 4, .speed = -3};
constexpr double kDiesAt = 1;
constexpr Stomp kStomp = {.margin = 20, .bounce = 7};
constexpr Corpse kCorpse = {.kind = "spider_dies_o",
                            .sprite = "spider_dies_S",
                            .animation_speed = 0.3,
                            .holds_frame = 17,
                            .lands_on = {1, 2},
                            .stays_outside_room = true};

constexpr int kSpitAlarm = 1;
constexpr int kShortestWait = 120;
constexpr int kLongestWait = 240;
constexpr double kToFangs = 50;

constexpr Vec2 kLobSpeed = {6.5, -5};
constexpr double kLobGravity = 0.7;
constexpr double kLobBounce = -9;
constexpr int kTrailAlarm = 0;
constexpr int kFramesBeforeTrail = 7;

// The direction is a template argument so that each side gives a plain function pointer, which a
// capturing lambda could not. lob<-1> starts at (-6.5, -5) and lob<1> at (6.5, -5), both upwards
// as y grows downwards.
template <int Way>
void lob(World& /*world*/, Instance& self) {
  self.set_velocity({Way * kLobSpeed.x, kLobSpeed.y});
  self.gravity = kLobGravity;
  self.set_alarm(kTrailAlarm, kFramesBeforeTrail);
}

struct Side {
  int way;
  const char* muzzle;
  const char* shot;
  void (*launch)(World&, Instance&);
};

constexpr Side kSides[] = {
    {.way = -1, .muzzle = "spiderwalk_bshoot_o", .shot = "spider_shoot_o", .launch = lob<-1>},
    {.way = 1, .muzzle = "spiderwalk_bshoot2_o", .shot = "spider_shoot_o2", .launch = lob<1>},
};

// An alarm rings once, so this is called on creation and again at the end of each spit. Without
// the second call the spider would spit a single time.
void wait_to_spit(World& world, Instance& self) {
  self.set_alarm(kSpitAlarm, world.play_random.whole(kShortestWait, kLongestWait));
}

void spit(World& world, Instance& self) {
  const auto& names = world.names<Names>();
  // The art faces left, so the sign is turned round: an xscale of 1 gives way -1, the left muzzle
  // and a place 50 to the left.
  const int way = -sign(self.xscale());
  world.create(way < 0 ? names.left_muzzle : names.right_muzzle, self.position() + Vec2{way * kToFangs, 0});
  wait_to_spit(world, self);
}

void walk(World& world, Instance& self) {
  const KindId death = world.names<Names>().death;
  if (Instance* witch = find_witch(world)) try_stomp(world, self, *witch, kStomp, death);
  // The limit is 1, not 0, so a spider that has all but stopped faces left: 0.5 gives -1, while 3
  // gives 1.
  face(self, approx::less(self.hspeed, 1) ? -1 : 1, Art::kFacesLeft);
  die_if_spent(world, self, kDiesAt, death);
}

// It drops through solid ground.
void bounce_off_ledges(World& world, Instance& self) {
  // The speed is set, not added, so touching both kinds at once still gives -9. That is a stronger
  // push up than the -5 of the throw.
  for (const KindId springy : {core_names(world).jump_through, world.names<Names>().coin_box}) {
    if (world.touching(self, springy) != nullptr) self.vspeed = kLobBounce;
  }
}

// Sets up one direction: the muzzle names the shot it fires, and that shot is defined here too.
// The muzzle's offset is the same 50 that spit uses to place it.
void define_venom(CatalogueBuilder& builder, const Side& side) {
  define_muzzle(builder, {.kind = side.muzzle,
                          .sprite = "spider_hangbefore_shoot_s",
                          .shot = side.shot,
                          .shooter = kWalks.kind,
                          .offset = {side.way * kToFangs, 0}});
  // A local, so the step below captures it by value; a reference would dangle once this function
  // returns.
  const EnemyShot shot = {.kind = side.shot,
                          .sprite = "spider_shoot_s",
                          .launch = side.launch,
                          .range = 430,
                          .burst = kGreen,
                          .drawn_heading = kVenomHeading};
  define_shot(builder, shot)
      .on_alarm(kTrailAlarm,
                [](World& world, Instance& self) {
                  attach_trail_pair(world, self, {.core = kDarkGreen, .glow = kGreen});
                })
      .on_step([shot](World& world, Instance& self) {
        // The bounce comes last, so the upward speed it sets is the one left at the end of the
        // step.
        fly_until_spent(world, self, shot);
        bounce_off_ledges(world, self);
      });
}

}  // namespace

void define_walking_spider(CatalogueBuilder& builder) {
  // Needed before any handler runs, since spit, walk and the venom's bounce all read these ids.
  builder.resolve<Names>();
  KindBuilder spider = define_enemy_state(builder, kWalks).shows_later("spider_shoot_s");
  spider.on_create([](World& world, Instance& self) {
    start_enemy(world, self, kStart);
    wait_to_spit(world, self);
  });
  spider.on_step(walk).on_alarm(kSpitAlarm, spit);

  define_death(builder, kCorpse);
  for (const Side& side : kSides) define_venom(builder, side);
}

}  // namespace thistlewick
