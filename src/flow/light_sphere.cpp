// Glim, who seeks out the witch, tells her what is afoot and flies on ahead.

#include "core/find_witch.h"
#include "core/message_pages.h"
#include "core/sound_priorities.h"
#include "core/trail.h"
#include "flow/flow.h"

namespace thistlewick {
namespace {

// Ids that the handlers below fetch with world.names<Names>(). define_light_sphere resolves them
// before it defines the kinds.
struct Names : NameList {
  KindId greeting = kind("tut1");
  KindId leaving = kind("spherelight2");
  SoundId chime = sound("snd_playershoot");
};

// The sphere turns into the first page. The last one, "tut_run_o", is also put up alone by the
// walk hint in hints.cpp, so its name has to stay the same in both.
constexpr MessagePage kGreeting[] = {
    {"tut1", "tutfairyincome"}, {"tut2", "tutfairy2"}, {"tut3", "tutfairy3"}, {"tut_run_o", "tut_run_s"}};

constexpr Vec2 kScale = {2, 2};
constexpr int kSphereDepth = -20;
constexpr int kTrailAlarm = 0;
constexpr int kTrailDelayFrames = 7;
constexpr double kSeekingSpeed = 7;
constexpr Vec2 kLeavingVelocity = {9, -4};

// Shared by the arriving and the leaving sphere. The trail is not attached here but seven frames
// later, by the alarm handler that define_sphere gives to both kinds.
void light_up(Instance& sphere) {
  sphere.set_scale(kScale);
  sphere.set_alarm(kTrailAlarm, kTrailDelayFrames);
}

void arrive(World& world, Instance& self) {
  light_up(self);
  world.play_sound(world.names<Names>().chime, kLowPriority);
}

// Aims afresh at each step, so the sphere follows her as she moves. Without a witch it has to be
// stopped, or it would drift on at its last velocity.
void seek(World& world, Instance& self) {
  if (const Instance* witch = find_witch(world)) {
    self.head_for(witch->position(), kSeekingSpeed);
  } else {
    self.stop();
  }
}

void greet(World& world, Instance& self, Instance& /*witch*/) {
  world.destroy(self);
  world.create(world.names<Names>().greeting, self.position());
}

// Runs on the tap that define_light_sphere hooks to the message. The page instance itself becomes
// the leaving sphere, so there is no separate page left to destroy.
void take_leave(World& world, Instance& last_page) {
  release_witch(world);
  world.change_kind(last_page, world.names<Names>().leaving);
}

void fly_off(World& /*world*/, Instance& self) {
  light_up(self);
  // Nine to the right and four up. Nothing steers it after this; it goes on until it is outside
  // the room, where destroy_self ends it.
  self.set_velocity(kLeavingVelocity);
}

KindBuilder define_sphere(CatalogueBuilder& builder, const Name& name) {
  return builder.define(name)
      .sprite("spherelight_s")
      .depth(kSphereDepth)
      .on_alarm(kTrailAlarm,
                [](World& world, Instance& self) { attach_trail_pair(world, self, {.glow = kPurple}); });
}

}  // namespace

void define_light_sphere(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_sphere(builder, "spherelighto")
      .shows_later(kGreeting[0].sprite)
      .on_create(arrive)
      .on_step(seek)
      .on_touch("oPlayer", greet);
  define_message(builder, kGreeting).on_tap(take_leave);
  define_sphere(builder, "spherelight2").on_create(fly_off).on_outside_room(destroy_self);
}

}  // namespace thistlewick
