// Enemies that patrol until they see the witch, leap at her and walk on.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// What the leap changes from the walk. An empty optional means no change: the speed in force, or
// the walk's own stomp and dies_at, stays in use.
struct Leap {
  double hop = 0;
  std::optional<double> dash;  // without one it keeps the speed with which it turned toward her
  std::optional<double> animation_speed;
  std::optional<double> animation_speed_after;
  std::optional<Stomp> stomp;  // this and the next: where they differ from the walk's
  std::optional<double> dies_at;
  // Only the raptor clears this. With no witch in the room, fly then skips its check for wounds
  // until she is back.
  bool dies_unwatched = true;         // or only while there is a witch
  bool stomped_before_spent = false;  // or its wounds count before her feet do
  // Makes walk_on use change_kind, which runs start_enemy again through the walk's creation step:
  // an ice giant that leaps at 3 hp comes down with 8.
  bool starts_afresh = false;         // it comes down healed, and heading right
};

// The walk and leap ids are looked up by name before those kinds are defined, which lets the walk
// point to the leap and the leap back to the walk.
struct States {
  KindId walk;
  KindId leap;
  KindId death;
};

// One row of kHopChargers, from which define_hop_chargers builds a walk, a leap and a death. The
// handlers hold references to the rows, so the table must keep its static storage and not become a
// local.
struct HopCharger {
  EnemyState walks;
  Start start;
  double dies_at;
  Stomp stomp;
  // A leap without a dash flies on at the speed given here, 4 for the ice giant.
  Sight sight;
  bool skips = false;                // on the first two pixels of the room, and nowhere else
  bool dies_before_looking = false;  // so that, with her in sight, it starts one last leap
  EnemyState leaps;
  Leap leap;
  Death death;
};

constexpr Hit kSparklessToss = {.spark = Spark::kWithout, .knocks_back = true, .lifts = true};

// Designated initialisers must keep the order in which the fields are declared, so a new field has
// to be set at its own place in the row. What a row leaves out takes the default from the type.
constexpr HopCharger kHopChargers[] = {
    {.walks = {.kind = "LWraptor1w_o",
               .sprite = "LWraptor1w",
               .touch = kSparklessHit,
               .turn = Turn{.speed = 5},
               .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 6, .speed = 5, .animation_speed = 0.8},
     .dies_at = 1,
     .stomp = {.margin = 25, .bounce = 8},
     .sight = {.widths = 2, .above = 50, .below = 50, .speed = 4},
     .skips = true,
     .leaps =
         {.kind = "LWraptor1a_o", .sprite = "LWraptor1a", .touch = kSparklessToss, .lands_on = {1, 2, 4}},
     .leap =
         {.hop = 5, .dash = 6, .animation_speed = 1, .dies_unwatched = false, .stomped_before_spent = true},
     .death = BareDeath{.kind = "LWraptor1d_o", .sprite = "LWraptor1d"}},
    {.walks = {.kind = "GYknight_walk_o",
               .sprite = "GYknight_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 4},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 6, .speed = 4, .animation_speed = 0.8},
     .dies_at = 2,
     .stomp = {.margin = 20, .bounce = 8},
     .sight = {.widths = 2, .above = 1, .below = 50, .speed = 4},
     .leaps =
         {.kind = "GYknight_ata_o", .sprite = "GYknight_ata_s", .touch = kTossingHit, .lands_on = {1, 2}},
     .leap = {.hop = 4, .dash = 6, .animation_speed = 1, .animation_speed_after = 0.8},
     .death = Corpse{.kind = "GYknight_dies_o",
                     .sprite = "GYknight_dead_s",
                     .momentum = Momentum::kSidewaysStopped,
                     .holds_frame = 17,
                     .lands_on = {1}}},
    {.walks = {.kind = "GYwere_walk_o",
               .sprite = "GYwerewolf_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 5},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 6, .speed = 5, .animation_speed = 0.8},
     .dies_at = 2,
     .stomp = {.margin = 20, .bounce = 8},
     .sight = {.widths = 2, .above = 50, .below = 50, .speed = 4},
     .leaps =
         {.kind = "GYwere_ata_o", .sprite = "GYwerewolf_ata_s", .touch = kTossingHit, .lands_on = {1, 2}},
     .leap = {.hop = 4, .dash = 6, .animation_speed = 1, .animation_speed_after = 0.8},
     .death = TumblingDeath{.kind = "GYwere_die_o",
                            .sprite = "GYwerewolf_dies_s",
                            .momentum = Momentum::kSidewaysStopped,
                            .holds_frame = 22}},
    {.walks = {.kind = "beet_walks_o",
               .sprite = "beet_walk_S",
               .touch = kPlainHit,
               .turn = Turn{.speed = 3},
               .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 6, .speed = 3},
     .dies_at = 2,
     .stomp = {.margin = 28, .bounce = 7},
     .sight = {.widths = 2.5, .above = 1, .below = 64, .speed = 4},
     .leaps = {.kind = "beet_a_o", .sprite = "beet_ata_s", .touch = kTossingHit, .lands_on = {1, 2, 4}},
     .leap = {.hop = 5,
              .dash = 5,
              .animation_speed = 0.8,
              .stomp = Stomp{.margin = 25, .bounce = 8},
              .dies_at = 1},
     .death =
         Corpse{.kind = "beet_dies_o", .sprite = "beet_dies_S", .holds_frame = 16, .lands_on = {1, 2, 4}}},
    {.walks = {.kind = "caork2_walk_o",
               .sprite = "caork2_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 3},
               .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 8, .speed = 3, .animation_speed = 0.6},
     .dies_at = 1,
     .stomp = {.margin = 25, .bounce = 8},
     .sight = {.widths = 2, .above = 1, .below = 50, .speed = 4},
     .leaps = {.kind = "caork2_dash_o",
               .sprite = "caork2_dash_s",
               .touch = kTossingHit,
               .turn = Turn{.speed = 3},
               .lands_on = {1, 2, 4}},
     .leap = {.hop = 5, .dash = 5, .animation_speed = 0.8, .animation_speed_after = 0.6},
     .death = TumblingDeath{.kind = "caork2_dead_o",
                            .sprite = "caork2_dead_s",
                            .holds_frame = 13,
                            .spin = 3,
                            .spin_mirrors = true}},
    {.walks = {.kind = "caknight_w_o",
               .sprite = "caknight1_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 5},
               .lands_on = {1, 2, 3, 4}},
     .start = {.hp = 8, .speed = 5, .animation_speed = 0.8},
     .dies_at = 1,
     .stomp = {.margin = 25, .bounce = 8},
     .sight = {.widths = 3, .above = 1, .below = 50, .speed = 4},
     .skips = true,
     .leaps = {.kind = "caknight_a_o",
               .sprite = "caknight1_ata_o",
               .touch = kTossingHit,
               .turn = Turn{.speed = 5},
               .lands_on = {1, 2, 4}},
     .leap = {.hop = 5, .dash = 6, .animation_speed = 1, .animation_speed_after = 0.8},
     .death = TumblingDeath{.kind = "caknight_d_o",
                            .sprite = "caknight1_dead_s",
                            .animation_speed = 0.5,
                            .holds_frame = 16}},
    {.walks = {.kind = "bigstonedude_O",
               .sprite = "bigstonedude_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 4, .animation_speed = 0.8},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 4, .speed = 4, .animation_speed = 0.6},
     .dies_at = 1,
     .stomp = {.margin = 55, .bounce = 7},
     .sight = {.widths = 1.5, .above = 50, .below = 50, .speed = 6},
     .dies_before_looking = true,
     .leaps = {.kind = "bigstonedude_atack_o",
               .sprite = "bigstonedude_atack_S",
               .touch = kPlainHit,
               .lands_on = {1, 2}},
     .leap = {.hop = 4, .dash = 5},
     .death = Corpse{.kind = "bigstonedude_dead_O",
                     .sprite = "bigstonedude_dead_s",
                     .animation_speed = 0.3,
                     .holds_frame = 4,
                     .lands_on = {1, 2},
                     .stays_outside_room = true,
                     .depth = kInFrontOfAll}},
    {.walks = {.kind = "icegiant_walk_o",
               .sprite = "icegiant_walk_s",
               .touch = kSparklessHit,
               .turn = Turn{.speed = 4, .animation_speed = 0.8},
               .lands_on = {1, 2, 3}},
     .start = {.hp = 8, .speed = 4, .animation_speed = 0.6},
     .dies_at = 1,
     .stomp = {.margin = 55, .bounce = 9},
     .sight = {.widths = 2, .above = 50, .below = 50, .speed = 4},
     .leaps = {.kind = "icegiant_atack_o",
               .sprite = "ice_giant_ata_s",
               .touch = kSparklessToss,
               .lands_on = {1, 2}},
     .leap = {.hop = 4,
              .animation_speed = 0.8,
              .stomp = Stomp{.margin = 55, .bounce = 7},
              .stomped_before_spent = true,
              .starts_afresh = true},
     .death = Corpse{.kind = "icegiant_dead_o",
                     .sprite = "icegiant_dead_s",
                     .animation_speed = 1,
                     .holds_frame = 17,
                     .lands_on = {1, 2},
                     .stays_outside_room = true,
                     .depth = kInFrontOfAll}},
};

// Looks for the step that ends exactly on 0 when coming from the right, or on 1 otherwise. From 5
// to 0 the previous x is above 0.5, so 0 is the mark and it skips; from -4 to 1 the mark is 1 and
// it skips too. One that stands still at 0 is compared with 1 and stays down.
void skip_at_room_edge(Instance& self) {
  constexpr double kSkip = 4;
  const bool came_from_the_right = approx::greater(self.previous_position().x, 0.5);
  // Just an exact match counts: at speed 5, going from 3 to -2 passes both pixels without a skip.
  if (approx::equal(self.x(), came_from_the_right ? 0 : 1)) self.vspeed = -kSkip;
}

// A change of state does not end the step: a stomped raptor that also sees her leaps instead.
void walk(World& world, Instance& self, const HopCharger& charger, States states) {
  if (charger.skips) skip_at_room_edge(self);
  // A later change of kind in the same step overrides an earlier one. Checked here, a spent stone
  // dude can still be sent into a leap by attack_on_sight; checked at the end, as for the others,
  // death has the last word.
  if (charger.dies_before_looking) die_if_spent(world, self, charger.dies_at, states.death);
  if (Instance* witch = find_witch(world)) {
    try_stomp(world, self, *witch, charger.stomp, states.death);
    attack_on_sight(world, self, *witch, charger.sight, states.leap);
  }
  if (!charger.dies_before_looking) die_if_spent(world, self, charger.dies_at, states.death);
}

// Runs as the leap's creation step, so the facing must already be right when the kind changes. The
// raptor, with a hop of 5 and a dash of 6, leaves at vspeed -5 and hspeed 6, or -6 if its xscale
// is negative.
void take_off(Instance& self, const Leap& leap) {
  // The walk's frame may lie anywhere in its strip, and the leap ends with its animation, so it
  // has to start from the first.
  self.frame = 0;
  self.vspeed = -leap.hop;
  self.animation_speed = leap.animation_speed.value_or(self.animation_speed);
  // sign drops the size of the scale, so a stretched enemy dashes no faster.
  if (leap.dash) self.hspeed = *leap.dash * sign(self.xscale());
}

// Runs the stomp and the check for wounds in the order the row asks for. Both can change the kind,
// and the later one prevails if both do. For the raptor and the ice giant the wounds come last;
// for the rest her stomp does.
void fly(World& world, Instance& self, const HopCharger& charger, KindId death) {
  const Leap& leap = charger.leap;
  Instance* witch = find_witch(world);
  const auto stomp = [&] {
    // The ice giant's bounce is 9 while it walks and 7 while it leaps. GYknight_ata_o, whose row
    // gives the leap no stomp, uses the walk's margin of 20 and bounce of 8.
    if (witch != nullptr) try_stomp(world, self, *witch, leap.stomp.value_or(charger.stomp), death);
  };
  if (leap.stomped_before_spent) stomp();
  if (witch != nullptr || leap.dies_unwatched) {
    // The beet's limit is 2 while it walks and 1 while it leaps.
    die_if_spent(world, self, leap.dies_at.value_or(charger.dies_at), death);
  }
  if (!leap.stomped_before_spent) stomp();
}

// It keeps the speed of its dash until a marker slows it down.
void walk_on(World& world, Instance& self, const Leap& leap, KindId walks) {
  if (leap.starts_afresh) {
    world.change_kind(self, walks);
  } else {
    // Keeps hp and hspeed, since start_enemy would set both anew.
    world.change_kind_without_create(self, walks);
  }
  // Comes after the change of kind, so that a value given here also stands against one set by the
  // creation step. GYknight_walk_o goes back from 1 to 0.8, while the beet, with none given, keeps
  // the 0.8 of its leap.
  self.animation_speed = leap.animation_speed_after.value_or(self.animation_speed);
}

}  // namespace

void define_hop_chargers(CatalogueBuilder& builder) {
  for (const HopCharger& charger : kHopChargers) {
    const States states = {.walk = builder.kind(charger.walks.kind),
                           .leap = builder.kind(charger.leaps.kind),
                           .death = define_death(builder, charger.death).id()};
    define_enemy_state(builder, charger.walks)
        .on_create([&charger](World& world, Instance& self) { start_enemy(world, self, charger.start); })
        .on_step([&charger, states](World& world, Instance& self) { walk(world, self, charger, states); });
    // There is no start_enemy here: the leap goes on with the hp left from the walk.
    define_enemy_state(builder, charger.leaps)
        .on_create([&charger](World&, Instance& self) { take_off(self, charger.leap); })
        .on_step(
            [&charger, states](World& world, Instance& self) { fly(world, self, charger, states.death); })
        .on_animation_end([&charger, states](World& world, Instance& self) {
          // The end of the animation ends the leap, whether or not it has touched ground by then.
          walk_on(world, self, charger.leap, states.walk);
        });
  }
}

}  // namespace thistlewick
