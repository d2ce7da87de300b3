#pragma once

#include <optional>

#include "enemies/enemy_rules.h"

// What enemies spit and fire, and the pieces that an attack is made of.
namespace thistlewick {

// Before the enemy that made it, and behind the witch.
inline constexpr int kEnemyShotDepth = kWitchDepth + 5;

// Attacking -------------------------------------------------------------------------------------------------

// Leaves it as it is while she stands at its very x.
void face_toward(Instance& self, const Instance& witch);
// The same, or to the right while she is gone.
void face_witch(World& world, Instance& self);

// The moment of an attack's animation at which something leaves the attacker, and the place.
struct Release {
  int frame = 0;
  Vec2 from;  // x is ahead of it
};
// Creates it on the one step on which the animation is exactly at that frame.
void release_when_due(World& world, const Instance& self, const Release& release, KindId released);

bool has_flown_beyond(const Instance& self, double range);

// Shots -----------------------------------------------------------------------------------------------------

// The way that the picture of a spider's venom points.
inline constexpr double kVenomHeading = 100;

// Nothing stops it, not even the witch whom it hurts, until it bursts at the end of its range.
struct EnemyShot {
  const char* kind;
  const char* sprite;
  void (*launch)(World&, Instance& self);
  double range = 0;
  Colour burst;
  std::optional<double> drawn_heading;  // where its picture points, if it is to point the way that it flies
};
KindBuilder define_shot(CatalogueBuilder& builder, const EnemyShot& shot);
// Its step, for a kind that has more to do.
void fly_until_spent(World& world, Instance& self, const EnemyShot& shot);

// A shot in the making, which it leaves behind at the end of its animation.
struct Muzzle {
  const char* kind;
  const char* sprite;
  const char* shot;
  const char* shooter = nullptr;  // if it names one, it keeps to the nearest and fizzles out without it
  Vec2 offset;                    // from that shooter
};
KindBuilder define_muzzle(CatalogueBuilder& builder, const Muzzle& muzzle);

}  // namespace thistlewick
