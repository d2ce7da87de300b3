#pragma once

#include "core/entity.h"

// How every moving platform moves: a pixel at a time, taking along whoever rides it.
namespace thistlewick {

inline constexpr int kPlatformDepth = 20;

inline constexpr Vec2 kAcross = {1, 0};
inline constexpr Vec2 kDownward = {0, 1};

// The speed of a mover and the fractions of a pixel that it has yet to go.
inline PixelMotion& mover(Instance& self) { return self.fields<PixelMotion>(); }

bool no_solid_ahead(World& world, Instance& self, Vec2 step);
inline void halt(Instance& /*self*/, double& speed) { speed = 0; }

// The rules of one axis. Without `may_go` the mover never moves along it.
struct Pass {
  bool (*may_go)(World&, Instance& self, Vec2 step) = no_solid_ahead;
  void (*when_refused)(Instance& self, double& speed) = halt;
};
inline constexpr Pass kNoPass = {.may_go = nullptr};

struct CarryRules {
  Pass vertical;
  Pass horizontal;
  bool drags_clingers = true;
};

// For a mover's end step, once its speed for the frame is set.
void carry_step(World& world, Instance& self, const CarryRules& rules = {});

// Defines a kind that she can stand on, is pushed by and can cling to.
KindBuilder define_mover(CatalogueBuilder& builder, const Name& name, const Name& sprite);

// Standing on it counts, and so does overlapping it.
bool witch_touches_top(World& world, const Instance& platform);

}  // namespace thistlewick
