/*
 * Carries out the rules that the states of enemies are built from. A creation step calls
 * start_enemy; a state's step then makes the tests it wants, in the order that suits it, while the
 * touch rules are hung on a kind when the catalogue is built. The tests act at once, on the enemy,
 * on the witch's velocity or by a change of kind, so what one does can alter what the next one
 * finds.
 */
#include "enemies/enemy_rules.h"
#include "core/core_names.h"
#include "core/find_witch.h"
#include "core/sound_priorities.h"

namespace thistlewick {
namespace {

constexpr double kKnockBack = 20;
constexpr double kLift = 10;

// y grows downward, so a rise is a negative speed. Standing still, at 0, counts as not rising.
bool is_not_rising(Instance& witch) { return approx::greater(entity(witch).vy, -0.01); }

bool lands_on_it(const Instance& self, Instance& witch, const Stomp& stomp) {
  // With a margin of 25 and an enemy at y 300, her origin has to lie above 275.
  return self.overlaps(witch) && approx::less(witch.y(), self.y() - stomp.margin) && is_not_rising(witch);
}

void play_stomp(World& world) {
  world.play_sound(world.names<EnemyNames>().stomp_sound, kHighPriority);
  world.play_sound(core_names(world).jump_sound, kHighPriority);
}

}  // namespace

void start_enemy(World& world, Instance& self, const Start& start) {
  self.frame = 0;
  make_breakable(
      world, self,
      {.hp = start.hp, .fewest_chunks = start.fewest_chunks, .most_chunks = start.most_chunks, .shake = 2});
  self.hspeed = start.speed;
  self.animation_speed = start.animation_speed.value_or(self.animation_speed);
  self.gravity = start.gravity;
}

bool try_bounce(World& world, const Instance& self, Instance& witch, const Stomp& stomp) {
  if (!lands_on_it(self, witch, stomp)) return false;
  if (stomp.is_heard) play_stomp(world);
  // Sends her upward, so is_not_rising fails on the next tests and one landing counts once, even
  // while the two still overlap.
  entity(witch).vy = -stomp.bounce;
  return true;
}

bool try_stomp(World& world, Instance& self, Instance& witch, const Stomp& stomp, KindId death) {
  if (!try_bounce(world, self, witch, stomp)) return false;
  world.change_kind(self, death);
  return true;
}

bool try_multi_stomp(World& world, Instance& self, Instance& witch, double bounce) {
  // Takes the place of a margin: the overlap is tested 16 px higher.
  constexpr Vec2 kJustAbove = {0, -16};
  if (!self.overlaps(witch, kJustAbove) || !is_not_rising(witch)) return false;
  play_stomp(world);
  entity(witch).vy = -bounce;
  lose_hit_point(self);
  return true;
}

bool try_spiked_stomp(World& world, Instance& self, Instance& witch, const Stomp& stomp) {
  if (!try_bounce(world, self, witch, stomp)) return false;
  hit_witch(world, witch, Spark::kWithout);
  return true;
}

bool strike(World& world, const Instance& self, Instance& witch, const Hit& hit) {
  // A hit that does not count also brings no knock-back, lift or sound.
  if (!hit_witch(world, witch, hit.spark)) return false;
  // Only an enemy at scale 1 or -1 knocks her back, so the push is 20 one way or the other; a
  // larger scale would have made it stronger.
  if (hit.knocks_back && std::abs(self.xscale()) == 1) entity(witch).vx = kKnockBack * self.xscale();
  if (hit.lifts) entity(witch).vy = -kLift;
  if (hit.is_heard) world.play_sound(world.names<EnemyNames>().hit_sound, kHighPriority);
  return true;
}

void strikes_on_touch(KindBuilder kind, const Hit& hit) {
  kind.on_touch("oPlayer",
                [hit](World& world, Instance& self, Instance& witch) { strike(world, self, witch, hit); });
}

void contact_hurt(World& world, const Instance& self, Instance& witch, const Hit& hit) {
  if (self.overlaps(witch)) strike(world, self, witch, hit);
}

// Say she stands at x 100 and looks right, with a reach of 128. An enemy at 180 is 80 to her
// right, within 0 to 128, so the way toward her is -1. If she looks left, the first reach is -128
// and misses it, and the second finds it unless the sight is one-sided.
void for_each_sighting(const Instance& self, const Instance& witch, const Sight& sight,
                       const std::function<void(int)>& react) {
  const Vec2 from_her = self.position() - witch.position();
  if (!approx::less(from_her.y, sight.above) || !approx::greater(from_her.y, -sight.below)) return;
  // Her sprite width has a sign, so the first reach is the way she looks and the second lies behind her.
  const double ahead = sight.widths * witch.sprite_width();
  for (const double reach : {ahead, -ahead}) {
    if (approx::at_least(from_her.x, 0) && approx::at_most(from_her.x, reach)) react(-1);
    if (approx::at_most(from_her.x, 0) && approx::at_least(from_her.x, reach)) react(1);
    if (sight.one_sided) break;
  }
}

// Facing and speed are set before the change, so the creation step of the attack can read them, as
// begin_dash reads the scale. Where both sides hold at her very x, the second call wins and it
// ends up facing the way she looks.
void attack_on_sight(World& world, Instance& self, const Instance& witch, const Sight& sight, KindId attack) {
  for_each_sighting(self, witch, sight, [&](int toward_her) {
    if (sight.turns) face(self, toward_her);
    if (sight.speed) self.hspeed = *sight.speed * toward_her;
    world.change_kind(self, attack);
  });
}

int way_to_witch(World& world, const Instance& self) {
  const Instance* witch = find_witch(world);
  return witch != nullptr ? sign(witch->x() - self.x()) : 0;
}

// Replaces the whole scale with 1 or -1. For art that faces left, going right gives -1, so there
// the sign of the scale is not the way it goes.
void face(Instance& self, int way, Art art) { self.set_xscale(way * static_cast<int>(art)); }

void face_from_speed(Instance& self, Art art) {
  // At a standstill it keeps its side; a way of 0 would set its scale to 0.
  if (sign(self.hspeed) != 0) face(self, sign(self.hspeed), art);
}

void turns_at_markers(KindBuilder kind, const Turn& turn) {
  for (const int way : {-1, 1}) {
    kind.on_touch(way < 0 ? "turnleftmark_o" : "turnrightmark_o",
                  [turn, way](World&, Instance& self, Instance&) {
                    // A set speed gives the same result on every frame of contact, such as 3 * -1
                    // = -3 at a left marker, whatever the speed was before.
                    self.hspeed = turn.speed ? *turn.speed * way : -self.hspeed;
                    self.animation_speed = turn.animation_speed.value_or(self.animation_speed);
                    if (turn.faces) face(self, way, turn.art);
                  });
  }
}

void die_if_spent(World& world, Instance& self, double threshold, KindId death) {
  // The threshold itself is enough: with 10 hit points and a threshold of 1, it dies once it has
  // lost 9.
  if (approx::at_most(breakable(self).hp, threshold)) world.change_kind(self, death);
}

void dies_on_touch(KindBuilder kind, std::vector<KindId> killers, KindId death) {
  kind.on_touch(std::move(killers),
                [death](World& world, Instance& self, Instance&) { world.change_kind(self, death); });
}

}  // namespace thistlewick
