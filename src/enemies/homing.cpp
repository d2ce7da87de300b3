/*
 * Gives a flyer its attack: start_homing aims at the witch and sets an alarm, whose handler aims
 * again at later_speed and sets it anew, so a fresh aim comes every 45 frames.
 */
#include "enemies/homing.h"
#include "core/find_witch.h"

namespace thistlewick {
namespace {

constexpr int kAimAlarm = 0;
constexpr int kFramesBetweenAims = 45;

void take_aim(World& world, Instance& self, double speed) {
  head_for_witch(world, self, speed);
  self.set_alarm(kAimAlarm, kFramesBetweenAims);
}

}  // namespace

void start_homing(World& world, Instance& self) { take_aim(world, self, kHomingSpeed); }

void homes_in(KindBuilder kind, const Homing& homing, KindId death) {
  // homing and death are captured by value, so the handlers do not depend on the caller's copies.
  kind.on_alarm(kAimAlarm,
                [homing](World& world, Instance& self) { take_aim(world, self, homing.later_speed); });
  kind.on_step([homing, death](World& world, Instance& self) {
    if (Instance* witch = find_witch(world)) {
      try_multi_stomp(world, self, *witch, homing.bounce);
      contact_hurt(world, self, *witch, homing.hurt);
    }
    face_from_speed(self, homing.art);
    die_if_spent(world, self, homing.dies_at, death);
  });
}

}  // namespace thistlewick
