// Enemies that turn toward the witch and dash along the ground: the dino rider and the scorpion for a moment,
// the big mama for good.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// Holds during the dash in place of dies_at. A scorpion brought down to 2 in mid-dash runs on, but
// dies on the next walking step that tests it, because its limit there is 2.
constexpr double kDashDiesAt = 1;

struct Dash {
  double speed = 0;
  std::optional<double> animation_speed;
};

struct Dasher {
  EnemyState walks;
  Start start;
  double dies_at;
  std::optional<Stomp> stomp;  // one that has it also hurts her in its step, whenever she misses
  Sight sight;
  EnemyState dashes;
  Dash dash;
  Death death;
};

// The handlers that define_dashers registers keep references to these rows, so the table must live
// as long as they do. A table local to that function would leave them dangling.
constexpr Dasher kDashers[] = {
    {.walks = {.kind = "VKdino1W_o", .sprite = "VKdino1W", .turn = Turn{.speed = 3}, .lands_on = {1, 2, 3}},
     .start = {.hp = 10, .speed = 3, .animation_speed = 0.6},
     .dies_at = 1,
     .stomp = Stomp{.margin = 25, .bounce = 7},
     .sight = {.widths = 4, .above = 50, .below = 50, .speed = 4},
     .dashes = {.kind = "VKdino1A_o", .sprite = "VKdino1A", .turn = Turn{.speed = 8}, .lands_on = {1, 2}},
     .dash = {.speed = 9, .animation_speed = 0.8},
     .death = TumblingDeath{.kind = "VKdino1D_o",
                            .sprite = "VKdino1D",
                            .holds_frame = 22,
                            .spin = -1,
                            .spin_mirrors = true}},
    {.walks = {.kind = "scorp1_walk_o",
               .sprite = "scorpion1_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 3},
               .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 7, .speed = 3},
     .dies_at = 2,
     .sight = {.widths = 2.5, .above = 1, .below = 150, .speed = 4},
     .dashes =
         {.kind = "scorp1_ata_o", .sprite = "scorpion1_sting_s", .touch = kTossingHit, .lands_on = {1, 2, 4}},
     .dash = {.speed = 5},
     .death = Corpse{.kind = "scorp1_dead_o",
                     .sprite = "scorpion1_dead_s",
                     .holds_frame = 22,
                     .lands_on = {1, 2, 4},
                     .depth = kInFrontOfAll}},
};

// Does nothing for a dasher without a stomp, which relies on the touch that its states name: the
// scorpion has touches and no stomp, the dino rider a stomp and no touches. A stomp that lands
// skips the hurt, so she is not struck by the enemy that she has just killed.
void meet(World& world, Instance& self, Instance& witch, const Dasher& dasher, KindId death) {
  if (dasher.stomp && !try_stomp(world, self, witch, *dasher.stomp, death)) {
    contact_hurt(world, self, witch, kSparklessHit);
  }
}

// The order decides what it becomes, because the last change of kind wins: a sighting can replace
// the change that a stomp has just made, and the test for spent hit points beats both. That last
// test also runs while the witch is gone.
void walk(World& world, Instance& self, const Dasher& dasher, KindId dash, KindId death) {
  if (Instance* witch = find_witch(world)) {
    meet(world, self, *witch, dasher, death);
    attack_on_sight(world, self, *witch, dasher.sight, dash);
  }
  die_if_spent(world, self, dasher.dies_at, death);
}

void begin_dash(Instance& self, const Dash& dash) {
  self.frame = 0;
  // A dash without an animation speed keeps the one of the walk, as the scorpion's does.
  self.animation_speed = dash.animation_speed.value_or(self.animation_speed);
  // attack_on_sight faces it toward her before the change, so the sign of the scale is the way to
  // her. This replaces the speed that the sighting gave: a rider that sees her on its left goes
  // from -4 to 9 * -1 = -9.
  self.hspeed = dash.speed * sign(self.xscale());
}

void run(World& world, Instance& self, const Dasher& dasher, KindId death) {
  if (Instance* witch = find_witch(world)) meet(world, self, *witch, dasher, death);
  die_if_spent(world, self, kDashDiesAt, death);
}

// Ends the dash with the animation. It goes on the way it faces at its walking speed, without the
// creation step, which would refill its hit points. The animation speed is not set back either, so
// a rider keeps the 0.8 of its dash.
void walk_on(World& world, Instance& self, const Dasher& dasher, KindId walk) {
  self.hspeed = dasher.start.speed * sign(self.xscale());
  world.change_kind_without_create(self, walk);
}

// The big mama ----------------------------------------------------------------------------------------------

constexpr EnemyState kSentinel = {
    .kind = "bigmama1s_o", .sprite = "Bigmama1s", .turn = Turn{.speed = 3}, .lands_on = {1, 2, 3}};
// Without a speed it waits where it is, until it sees her or a marker sends it off at 3.
constexpr Start kSentinelStart = {.hp = 1008, .animation_speed = 0.6};
constexpr Sight kSentinelSight = {.widths = 12, .above = 150, .below = 50, .speed = 4};
// It has no turn, so it passes the markers by and keeps running the way it set out.
constexpr EnemyState kStampede = {.kind = "bigmama1a_o", .sprite = "Bigmama1w", .lands_on = {1, 2}};
constexpr Dash kStampedeDash = {.speed = 8, .animation_speed = 0.8};
constexpr double kStampedePush = 12;  // to the right, whichever way it runs

// Every frame under its feet costs her a life.
void trample(World& world, Instance& self) {
  // Set anew on each step, so that whatever takes its gravity away does so for no longer than a
  // step.
  self.gravity = kEnemyGravity;
  Instance* witch = find_witch(world);
  if (witch != nullptr && self.overlaps(*witch)) hit_witch_without_mercy(world, *witch, Spark::kWithout);
}

void sweep_along(World& world, Instance& self, Instance& witch) {
  // Comes before the strike and does not depend on it, so she is pushed along even when the hit
  // does not count. kSparklessHit has no knock-back that would overwrite this speed.
  entity(witch).vx = kStampedePush;
  strike(world, self, witch, kSparklessHit);
}

// Spells make it flash, but nothing ever tests its hit points.
void define_big_mama(CatalogueBuilder& builder) {
  // Defined ahead of the sentinel, whose step needs its id. Counting as crusher_o makes it deadly
  // to enemies whose state lists kCrusher. It has no handler for the end of its animation, so
  // nothing here leads back to the sentinel.
  const KindId stampede = define_enemy_state(builder, kStampede)
                              .counts_as("crusher_o")
                              .counts_as("wallbreaker_o")
                              .on_create([](World&, Instance& self) { begin_dash(self, kStampedeDash); })
                              .on_step(trample)
                              .on_touch("oPlayer", sweep_along)
                              .id();
  define_enemy_state(builder, kSentinel)
      .on_create([](World& world, Instance& self) { start_enemy(world, self, kSentinelStart); })
      .on_step([stampede](World& world, Instance& self) {
        if (const Instance* witch = find_witch(world)) {
          attack_on_sight(world, self, *witch, kSentinelSight, stampede);
        }
      });
}

}  // namespace

void define_dashers(CatalogueBuilder& builder) {
  for (const Dasher& dasher : kDashers) {
    // Walk and dash change into each other, so both ids are taken by name before either kind is
    // defined.
    const KindId walks = builder.kind(dasher.walks.kind);
    const KindId dashes = builder.kind(dasher.dashes.kind);
    const KindId death = define_death(builder, dasher.death).id();
    define_enemy_state(builder, dasher.walks)
        .on_create([&dasher](World& world, Instance& self) { start_enemy(world, self, dasher.start); })
        .on_step([&dasher, dashes, death](World& world, Instance& self) {
          walk(world, self, dasher, dashes, death);
        });
    define_enemy_state(builder, dasher.dashes)
        .on_create([&dasher](World&, Instance& self) { begin_dash(self, dasher.dash); })
        .on_step([&dasher, death](World& world, Instance& self) { run(world, self, dasher, death); })
        .on_animation_end(
            [&dasher, walks](World& world, Instance& self) { walk_on(world, self, dasher, walks); });
  }
  define_big_mama(builder);
}

}  // namespace thistlewick
