// Axes and snowballs. Unlike shots they can be shot down, and they end in pieces.

#include "core/find_witch.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// One row of the table below. Its flies part makes the kind, while the other fields are read by
// the handlers, in its creation, step and touch.
struct ThrownObject {
  EnemyState flies;
  double hp;
  double speed;
  double spin;
  double range;
  bool bursts_on_her = false;  // even in her mercy period
};

// The handlers keep references to these rows, so the table has to live as long as the kinds do.
constexpr ThrownObject kThrownObjects[] = {
    {.flies = {.kind = "VKsolo1axe_o", .sprite = "VKsolo1weapon", .touch = kSparklessHit},
     .hp = 3,
     .speed = 8,
     .spin = 6,
     .range = 430},
    {.flies = {.kind = "caork1_axe_o", .sprite = "caork1_axe_s", .touch = kPlainHit},
     .hp = 2,
     .speed = 8,
     .spin = 6,
     .range = 430},
    {.flies = {.kind = "ork1_axe_o", .sprite = "ork1_axe_s", .touch = kPlainHit},
     .hp = 2,
     .speed = 8,
     .spin = 6,
     .range = 430},
    {.flies = {.kind = "snowape_ball_o", .sprite = "yetiball_s", .touch = kSparklessHit},
     .hp = 2,
     .speed = 12,
     .spin = 3,
     .range = 830,
     .bursts_on_her = true},
    {.flies = {.kind = "snowman_ball_o", .sprite = "snowmans_ball_s", .touch = kSparklessHit},
     .hp = 2,
     .speed = 12,
     .spin = 6,
     .range = 530},
};

void fly(World& world, Instance& self, const ThrownObject& object) {
  self.turn_by(object.spin);
  // Running out of range is turned into running out of hp, so one check ends the flight either
  // way. It has to come before that check for the object to break in this same step.
  if (has_flown_beyond(self, object.range)) breakable(self).hp = 0;
  break_if_spent(world, self);
}

}  // namespace

void define_thrown_objects(CatalogueBuilder& builder) {
  // Taken by reference because the lambdas capture it: a copy would be gone once the loop moves
  // on.
  for (const ThrownObject& object : kThrownObjects) {
    KindBuilder kind = define_enemy_state(builder, object.flies).depth(kEnemyShotDepth);
    kind.on_create([&object](World& world, Instance& self) {
      // With no gravity the throw keeps its line, and its speed comes from head_for_witch instead
      // of the start values.
      start_enemy(world, self, {.hp = object.hp, .gravity = 0});
      head_for_witch(world, self, object.speed);
    });
    kind.on_step([&object](World& world, Instance& self) { fly(world, self, object); });
    if (object.bursts_on_her) {
      kind.on_touch("oPlayer", [](World& world, Instance& self, Instance&) { break_target(world, self); });
    }
  }
}

}  // namespace thistlewick
