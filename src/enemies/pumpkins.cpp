// Pumpkins bounce for ever. Shots make them flash, and that is all.

#include "core/find_witch.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// Two kinds fall under their own gravity and are thrown up again at each touch of the ground,
// flattened while a stone platform is close beneath. The second also travels between two markers
// that set its direction, and leaves its shape as it is while there is no witch.
struct Names : NameList {
  KindId stone_platform = kind("newSTplatO");
};

constexpr Start kStart = {.hp = 100, .gravity = 0.5};
// Against a gravity of 0.5 this takes about 13 / 0.5 = 26 steps to reach the top.
constexpr double kBounceSpeed = -13;
constexpr double kTravelSpeed = 5;
constexpr Vec2 kJustBelow = {0, 16};
constexpr Vec2 kSquashed = {1.2, 0.8};

void squash_near_stone(World& world, Instance& self) {
  const bool is_near = world.touching(self, world.names<Names>().stone_platform, kJustBelow) != nullptr;
  self.set_scale(is_near ? kSquashed : Vec2{1, 1});
}

KindBuilder define_pumpkin(CatalogueBuilder& builder, const char* name, const char* sprite) {
  KindBuilder kind = define_enemy_state(builder, {.kind = name, .sprite = sprite, .touch = kPlainHit});
  kind.on_create([](World& world, Instance& self) { start_enemy(world, self, kStart); });
  kind.on_touch("ground1_o", [](World&, Instance& self, Instance& ground) {
    // Landing comes first, so that nothing it does to the vertical speed can undo the bounce.
    land_on(self, ground);
    self.vspeed = kBounceSpeed;
  });
  return kind;
}

}  // namespace

void define_pumpkins(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  define_pumpkin(builder, "pumpkin_o", "pumpkin_s").on_step(squash_near_stone);
  define_pumpkin(builder, "pumpkinRL_o", "pumpkinRL_s")
      .on_step([](World& world, Instance& self) {
        if (find_witch(world) != nullptr) squash_near_stone(world, self);
      })
      .on_touch("mark1_o", [](World&, Instance& self, Instance&) { self.hspeed = -kTravelSpeed; })
      .on_touch("mark2_o", [](World&, Instance& self, Instance&) { self.hspeed = kTravelSpeed; });
}

}  // namespace thistlewick
