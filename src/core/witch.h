#pragma once

#include "core/entity.h"

namespace thistlewick {

inline constexpr int kWitchDepth = -10;
inline constexpr double kRunSpeed = 11;
inline constexpr double kFirstJump = 13;
inline constexpr double kFirstJumpWithBonus = 16.5;
inline constexpr double kLastJump = 9;

// What the rest of the game reads and writes of the witch, beside her position, her sprite width and the
// EntityFields that hold her speed. Her sprite width is negative after she last ran left on the ground.
struct PlayerInterface {
  double vxMax = 8;  // her own step sets it anew before it uses it
  double vyMax = 32;
  double gravNorm = 0.73;
  bool invincible = false;

  // Kept by the liquid pools: whether she is in a liquid, whether she was, and the body nearest to her.
  bool lqd = false;
  bool prvlqd = false;
  Handle obj;
};

inline PlayerInterface& player(Instance& witch) { return witch.fields<PlayerInterface>(); }

// How she is being steered. Only she and the tools read this.
struct WitchControl {
  int facing = 1;
  int jumps = 0;
  bool sticking = false;  // to a wall, so that she can turn before she jumps off it
  bool canStick = true;
  bool has_jump_bonus = false;
};

enum class Spark { kWithout, kWith };

// The player-hit routine: unless she is invincible she loses a life and her mercy period begins.
// Says whether she was hit, so that the attacker can add its knock-back.
bool hit_witch(World& world, Instance& witch, Spark spark);
// The same for the few attackers that show no mercy.
void hit_witch_without_mercy(World& world, Instance& witch, Spark spark);

// Makes touching her run the player-hit routine.
void hurts_on_touch(KindBuilder kind, Spark spark);

void grant_jump_bonus(Instance& witch);

// Puts the figure that falls in her place, as a kill zone does.
void kill_witch(World& world, Instance& witch);
// Puts the figure that cheers in her place.
void crown_witch(World& world, Instance& witch);

}  // namespace thistlewick
