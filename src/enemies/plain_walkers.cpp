// Enemies that only patrol: they never notice the witch and never attack.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// Each table entry becomes a walking kind and a death kind. The create handler gives the walker
// its starting values, and its step tries a stomp and then tests the hp; turning at the ends of
// the patrol is left to the Turn handed to define_enemy_state. There is no change to an attacking
// kind, so the walker stays in one state until it dies. The handlers refer to the table entries
// directly.
struct PlainWalker {
  EnemyState walks;
  Start start;
  // Death comes when hp is down to this, not always at zero: the goblin starts with 6 and dies at
  // 2, so four points are enough.
  double dies_at;
  bool dies_unwatched = true;  // or only while there is a witch
  Stomp stomp;
  Death death;
};

// The entries must have static storage, because the handlers hold references to them while the
// game runs. The third one has no gravity and no lands_on, so it patrols at its own height; the
// others name the ground that they land on. Some turns carry a speed, as the goblin's 6 against
// its starting 4, and others an animation speed alone.
constexpr PlainWalker kPlainWalkers[] = {
    {.walks = {.kind = "skelet_w_O",
               .sprite = "skel_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.9},
               .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 4, .speed = 2},
     .dies_at = 0,
     .dies_unwatched = false,
     .stomp = {.margin = 8, .bounce = 7},
     .death = Corpse{.kind = "skel_dies_o",
                     .sprite = "skel_dies_S",
                     .momentum = Momentum::kSinks,
                     .animation_speed = 0.7,
                     .holds_frame = 17,
                     .lands_on = {1, 2, 4},
                     .stays_outside_room = true}},
    {.walks = {.kind = "gob_walks_o",
               .sprite = "gob_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 6},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 6, .speed = 4},
     .dies_at = 2,
     .stomp = {.margin = 19, .bounce = 7},
     .death =
         TumblingDeath{
             .kind = "gob_dies_o", .sprite = "gob_dies_s", .momentum = Momentum::kKept, .spin = -2}},
    {.walks = {.kind = "bine_fly_o",
               .sprite = "bine_fly_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.7}},
     .start = {.hp = 3, .speed = 2, .animation_speed = 0.7, .gravity = 0},
     .dies_at = 1,
     .stomp = {.margin = 20, .bounce = 7},
     .death = BareDeath{.kind = "bine_dead_o", .sprite = "bine_dead_s"}},
    {.walks = {.kind = "boar_walk_o",
               .sprite = "boar_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.7},
               .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 3, .speed = 5, .animation_speed = 0.8},
     .dies_at = 1,
     .stomp = {.margin = 25, .bounce = 7},
     .death = Corpse{.kind = "boar_dead_o",
                     .sprite = "boar_dead_s",
                     .animation_speed = 0.5,
                     .holds_frame = 3,
                     .lands_on = {1, 2, 4}}},
    {.walks = {.kind = "mice_walk_o",
               .sprite = "mice_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.7},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 3, .speed = 5, .animation_speed = 0.8},
     .dies_at = 1,
     .stomp = {.margin = 15, .bounce = 7},
     .death = Corpse{.kind = "mice_dead_o",
                     .sprite = "mice_dead_s",
                     .animation_speed = 0.5,
                     .holds_frame = 3,
                     .lands_on = {1, 2}}},
    {.walks = {.kind = "ape_walks_o",
               .sprite = "ape_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 1},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 5, .speed = 4, .animation_speed = 1},
     .dies_at = 1,
     .stomp = {.margin = 55, .bounce = 7},
     .death = TumblingDeath{.kind = "ape_dies_o", .sprite = "ape_dies_s", .holds_frame = 12, .spin = -3}},
};

void walk(World& world, Instance& self, const PlainWalker& walker, KindId death) {
  // Looked up once, since both the stomp and the hp test depend on whether she is there.
  Instance* witch = find_witch(world);
  if (witch != nullptr) try_stomp(world, self, *witch, walker.stomp, death);
  // Runs after the stomp, in the same step. A skeleton with no hp left goes on walking while there
  // is no witch and dies in the first step that finds one; the others, with dies_unwatched left
  // true, need no witch.
  if (witch != nullptr || walker.dies_unwatched) die_if_spent(world, self, walker.dies_at, death);
}

}  // namespace

void define_plain_walkers(CatalogueBuilder& builder) {
  // A reference, not a copy: both lambdas below capture it, and they run long after this loop has
  // ended.
  for (const PlainWalker& walker : kPlainWalkers) {
    // Defined first, because the step handler carries the id of the death.
    const KindId death = define_death(builder, walker.death).id();
    KindBuilder kind = define_enemy_state(builder, walker.walks);
    kind.on_create([&walker](World& world, Instance& self) { start_enemy(world, self, walker.start); });
    kind.on_step([&walker, death](World& world, Instance& self) { walk(world, self, walker, death); });
  }
}

}  // namespace thistlewick
