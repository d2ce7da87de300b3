// Enemies that only patrol, like the plain walkers, but have their own answer to being jumped on.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// Shared by the four stone walkers. Their dies_at is given apart from hp, so a change to one of
// the two numbers shifts how much damage they take.
constexpr Start kGolemStart = {.hp = 4, .speed = 3};
// The beetle kid has its own start values but is stomped with these numbers too, since
// be_stomped_or_hurt uses them for every walker it serves.
constexpr Stomp kGolemStomp = {.margin = 36, .bounce = 7};
constexpr Start kTurtleStart = {.hp = 5, .speed = 3, .animation_speed = 0.8};
// Used both by prick and by bounce_her, so a new margin changes all three turtles.
constexpr Stomp kTurtleStomp = {.margin = 35, .bounce = 7};
constexpr double kRatRiderBounce = 7;

// When she runs into it, this finds her first. When it runs into her, its touch does.
template <Spark kSpark>
void be_stomped_or_hurt(World& world, Instance& self, Instance& witch, KindId death) {
  // She is hurt only when the stomp fails. Without that condition a good landing would cost her as
  // well, in the same call.
  if (!try_stomp(world, self, witch, kGolemStomp, death)) contact_hurt(world, self, witch, {.spark = kSpark});
}

// Every meet handler has the same signature so that the table can hold it as a plain pointer. This
// one has no use for the death kind: a pricking turtle dies by die_if_spent or by its killers.
void prick(World& world, Instance& self, Instance& witch, KindId /*death*/) {
  try_spiked_stomp(world, self, witch, kTurtleStomp);
}

// It is the touch, later in the same frame, that hurts her.
void bounce_her(World& world, Instance& self, Instance& witch, KindId /*death*/) {
  try_bounce(world, self, witch, kTurtleStomp);
}

// A stomp that goes too deep costs them both.
void be_worn_down_and_hurt(World& world, Instance& self, Instance& witch, KindId /*death*/) {
  // Neither result is looked at, so contact_hurt runs after every stomp attempt, landed or not. It
  // also does the work of the touch that the rat rider's row leaves out.
  try_multi_stomp(world, self, witch, kRatRiderBounce);
  contact_hurt(world, self, witch, kPlainHit);
}

// One row describes a whole enemy: its walking state, its start values, what happens when the
// witch meets it, and what it leaves behind. define_walker_variants turns each row into a walking
// kind and a death kind.
struct WalkerVariant {
  EnemyState walks;
  Start start;
  // The hp threshold that walk hands to die_if_spent after each meeting. It is not zero in any
  // row, so hp alone does not tell how long a walker lasts.
  double dies_at;
  bool starts_facing_right = false;  // whichever way it was placed

  // Null means that the step does nothing about her and only the touch counts, as for
  // EDkaktus_w_o.
  void (*meet)(World&, Instance& self, Instance& witch, KindId death) = nullptr;  // in its step
  Death death;
  // Null in every row but lilstoneO, which therefore has two ends: lilstonesplatOR from its step
  // and lilstonesplatO from its killers.
  const char* crushed_into = nullptr;  // if not into its death object
};

// The rows need static lifetime, as the handlers refer to them for as long as the kinds exist. A
// field left out takes its default: beetkid_w_o and EDkaktus_w_o name no killers, and rat_rider_o
// has no touch.
constexpr WalkerVariant kWalkerVariants[] = {
    {.walks = {.kind = "calilstono_w_o",
               .sprite = "calilstono_w_S",
               .touch = kPlainHit,
               .turn = Turn{},
               .lands_on = {1, 2, 3, 4, 5},
               .killers = kCrusher},
     .start = kGolemStart,
     .dies_at = 2,
     .starts_facing_right = true,
     .meet = be_stomped_or_hurt<Spark::kWithout>,
     .death = Corpse{.kind = "callilstono_d_o",
                     .sprite = "calilstono_d_s",
                     .holds_frame = 7,
                     .lands_on = {1, 2, 4, 5},
                     .stays_outside_room = true}},
    {.walks = {.kind = "EDlilstono_w_o",
               .sprite = "EDlilstono_w_s",
               .touch = kPlainHit,
               .turn = Turn{},
               .lands_on = {1, 2, 3, 4, 5},
               .killers = kCrusher},
     .start = kGolemStart,
     .dies_at = 2,
     .starts_facing_right = true,
     .meet = be_stomped_or_hurt<Spark::kWithout>,
     .death = BareDeath{.kind = "EDlilstono_dead_o", .sprite = "EDlilstono_d_s"}},
    {.walks = {.kind = "lilicestono_walk_o",
               .sprite = "lilicedude_walk_s",
               .touch = Hit{.is_heard = true},
               .turn = Turn{},
               .lands_on = {1, 2, 3, 5},
               .killers = kCrusher},
     .start = kGolemStart,
     .dies_at = 2,
     .starts_facing_right = true,
     .meet = be_stomped_or_hurt<Spark::kWithout>,
     .death = Corpse{.kind = "lilicestono_dead_o",
                     .sprite = "lilicedude_die_s",
                     .holds_frame = 7,
                     .lands_on = {1, 2, 5},
                     .stays_outside_room = true,
                     .depth = 600}},
    {.walks = {.kind = "lilstoneO",
               .sprite = "lilstone_walk_s",
               .touch = kPlainHit,
               .turn = Turn{},
               .lands_on = {1, 2, 3, 4, 5},
               .killers = kCrusher},
     .start = kGolemStart,
     .dies_at = 2,
     .starts_facing_right = true,
     .meet = be_stomped_or_hurt<Spark::kWith>,
     .death = BareDeath{.kind = "lilstonesplatOR", .sprite = "lilstonesplatSR"},
     .crushed_into = "lilstonesplatO"},
    {.walks = {.kind = "beetkid_w_o",
               .sprite = "beetkid_w_s",
               .touch = kTossingHit,
               .turn = Turn{},
               .lands_on = {1, 2, 3, 4, 5}},
     .start = {.hp = 3, .speed = 3},
     .dies_at = 2,
     .starts_facing_right = true,
     .meet = be_stomped_or_hurt<Spark::kWithout>,
     .death =
         Corpse{.kind = "beetkid_d_o", .sprite = "beetkid_d_s", .holds_frame = 16, .lands_on = {1, 2, 4, 5}}},
    {.walks = {.kind = "GYturtle_w_o",
               .sprite = "GYturtle_w_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.7},
               .lands_on = {1, 2, 3, 4},
               .killers = kSecondKiller},
     .start = kTurtleStart,
     .dies_at = 1,
     .meet = prick,
     .death = TumblingDeath{.kind = "GYturtle_d_o",
                            .sprite = "GYturtle_d_s",
                            .momentum = Momentum::kKept,
                            .animation_speed = 1,
                            .spin = -4}},
    {.walks = {.kind = "iceturtle_walk_o",
               .sprite = "iceturtle_walk_s",
               .touch = kSparklessHit,
               .turn = Turn{.animation_speed = 0.7},
               .lands_on = {1, 2, 3},
               .killers = kBothKillers},
     .start = kTurtleStart,
     .dies_at = 1,
     .meet = prick,
     .death = TumblingDeath{.kind = "iceturtle_dead_o",
                            .sprite = "iceturtle_d_s",
                            .momentum = Momentum::kKept,
                            .animation_speed = 1,
                            .spin = -4}},
    {.walks = {.kind = "spiketurtle_walk_o",
               .sprite = "spiketurtle_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.7},
               .lands_on = {1, 2, 3, 4},
               .killers = kBothKillers},
     .start = kTurtleStart,
     .dies_at = 1,
     .meet = bounce_her,
     .death = BareDeath{.kind = "spiketurtle_dead_o", .sprite = "spiketurtle_dead_s"}},
    {.walks = {.kind = "EDkaktus_w_o",
               .sprite = "EDkaktus_w_s",
               .touch = kPlainHit,
               .turn = Turn{.animation_speed = 0.9},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 6, .speed = 4},
     .dies_at = 2,
     .death = TumblingDeath{.kind = "EDkaktus_d_o",
                            .sprite = "EDkaktus_d_s",
                            .holds_frame = 16,
                            .spin = 3,
                            .spin_mirrors = true}},
    {.walks = {.kind = "rat_rider_o",
               .sprite = "rat_rider_s",
               .turn = Turn{},
               .lands_on = {1, 2, 3, 4},
               .killers = kCrusher},
     .start = {.hp = 12, .speed = 6, .animation_speed = 0.7},
     .dies_at = 1,
     .meet = be_worn_down_and_hurt,
     .death = TumblingDeath{.kind = "rat_rider_dead_o",
                            .sprite = "rat_rider_dead_s",
                            .holds_frame = 22,
                            .spin = -3,
                            .first_frame = 21}},
};

// The facing is set first, so start_enemy already finds the walker turned to the right. Rows
// without the flag, the turtles, the cactus and the rat rider, keep the direction they were placed
// with.
void start(World& world, Instance& self, const WalkerVariant& walker) {
  if (walker.starts_facing_right) face(self, 1);
  start_enemy(world, self, walker.start);
}

// The step shared by all these walkers: first the meeting with the witch, if there is one, then
// the check for death.
void walk(World& world, Instance& self, const WalkerVariant& walker, KindId death) {
  Instance* witch = find_witch(world);
  // Both can be null: there may be no witch to find, and a row may have no meet handler.
  if (witch != nullptr && walker.meet != nullptr) walker.meet(world, self, *witch, death);
  // Outside the condition, so that a walker worn down by something else still dies while there is
  // no witch. Coming after meet, it also sees the hp that a stomp has just taken.
  die_if_spent(world, self, walker.dies_at, death);
}

}  // namespace

void define_walker_variants(CatalogueBuilder& builder) {
  for (const WalkerVariant& walker : kWalkerVariants) {
    // The death kind is defined first because its id is needed twice below: as what the killers
    // leave, unless the row names something else, and in the step.
    const KindId death = define_death(builder, walker.death).id();
    // For lilstoneO this passes the id of lilstonesplatO, while its step still gets the id of
    // lilstonesplatOR. For the other rows both are the same.
    define_enemy_state(builder, walker.walks,
                       walker.crushed_into != nullptr ? builder.kind(walker.crushed_into) : death)
        .on_create([&walker](World& world, Instance& self) { start(world, self, walker); })
        .on_step([&walker, death](World& world, Instance& self) { walk(world, self, walker, death); });
  }
}

}  // namespace thistlewick
