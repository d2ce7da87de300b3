// Enemies that throw an axe or a snowball at the witch, again and again while they see her.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_shots.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// A thrower goes back and forth between two kinds. The walk changes to the throw on sight of the
// witch; the throw's step releases the weapon at its frame, and the end of its animation changes
// back, so that she is looked for again at once. The way back skips the create handler, which
// leaves the hp as the fight has left it. What differs between throwers lies in kThrowers, partly
// as numbers and partly as functions for the start of the throw and for where to look during it.
constexpr double kDiesAt = 1;
constexpr double kWalkingSpeed = 4;
// For the axemen, whose walk turns the picture from the speed in each step, so the marker need
// not. kTurnAround leaves faces at its default for the ape, whose step does no such turning.
constexpr Turn kWalkBack = {.speed = kWalkingSpeed, .faces = false};
constexpr Turn kTurnAround = {.speed = kWalkingSpeed};
// Up is negative, so this lies 25 above the thrower's own position.
constexpr Vec2 kOverhead = {5, -25};

using Move = void (*)(World&, Instance& self);

// How each begins its throw. All but the ape lose their gravity, and never get it back.

void stand_still(World& /*world*/, Instance& self) {
  self.hspeed = 0;
  self.gravity = 0;
}

// This axeman has no look function, so the side he turns to here is the one he keeps for the whole
// throw.
void turn_and_stand(World& world, Instance& self) {
  face_witch(world, self);
  stand_still(world, self);
}

// With her at its very x it keeps the speed that it had.
template <int Speed>
void back_away(World& world, Instance& self) {
  // With her on the left the way is -1, so a Speed of 2 gives +2: it moves to the right, away from
  // her.
  if (const int way = way_to_witch(world, self); way != 0) self.hspeed = -Speed * way;
  self.gravity = 0;
}

void hop_back(World& /*world*/, Instance& self) {
  constexpr double kHopSpeed = 8;
  // Back means against the facing: at an xscale of 1 this is {-4, -8}, to the left and up. Gravity
  // is left alone, so he comes down again during the throw.
  self.set_velocity({-kWalkingSpeed * self.xscale(), -kHopSpeed});
}

// Where the orcs look while they throw.

void keep_an_eye_on_her(World& world, Instance& self) {
  if (const Instance* witch = find_witch(world)) face_toward(self, *witch);
}

// Reads the speed as if the picture were drawn facing left, which turns the result round. This orc
// throws while backing away, so facing against his motion has him face the witch.
void face_against_motion(World& /*world*/, Instance& self) { face_from_speed(self, Art::kFacesLeft); }

// One of a thrower's two states, and what its step does about the witch.
struct Stance {
  EnemyState state;
  // Left empty, as for the snowman, there is no stomp to try, and meet goes straight on to the
  // touch.
  std::optional<Stomp> stomp;
  bool hurts_in_step = false;  // without a spark, whenever a stomp fails
};

// The start, the sight and the two stances, and then how the throw runs. wind_up is called without
// a test, so each entry has to set it, while look may stay null.
struct Thrower {
  Start start;
  Sight sight;
  Stance walking;
  Stance throwing;
  bool is_axeman = false;  // faces the way he walks, and walks on after a throw
  double throw_animation_speed;
  Move wind_up;
  Move look = nullptr;
  const char* throws;
  Release release;
  bool throws_unwatched = false;  // or only while there is a witch
  // Decides whether follow_through tests the release or the stomp first.
  bool throws_before_stomp = false;
  Death death;
};

// Static storage is needed here, as the handlers refer to the entries for as long as the kinds are
// in use. The first axeman's walk has no touch of its own and hurts her through hurts_in_step
// instead. No throwing state lists killers.
constexpr Thrower kThrowers[] = {
    {.start = {.hp = 5, .speed = kWalkingSpeed, .animation_speed = 1},
     .sight = {.widths = 3, .above = 5, .below = 50, .turns = false},
     .walking = {.state = {.kind = "VKsolo1W_o",
                           .sprite = "VKsolo1W",
                           .turn = kWalkBack,
                           .lands_on = {1, 2, 3},
                           .killers = kBothKillers},
                 .stomp = Stomp{.margin = 20, .bounce = 7},
                 .hurts_in_step = true},
     .throwing = {.state = {.kind = "VKsolo1A_o", .sprite = "VKsolo1A", .touch = kSparklessHit},
                  .stomp = Stomp{.margin = 20, .bounce = 7},
                  .hurts_in_step = true},
     .is_axeman = true,
     .throw_animation_speed = 0.8,
     .wind_up = turn_and_stand,
     .throws = "VKsolo1axe_o",
     .release = {.frame = 12, .from = kOverhead},
     .death = TumblingDeath{.kind = "VKsolo1D_o",
                            .sprite = "VKsolo1D",
                            .animation_speed = 0.6,
                            .holds_frame = 15,
                            .spin = -1,
                            .spin_mirrors = true,
                            .depth = std::nullopt}},
    {.start = {.hp = 3, .speed = kWalkingSpeed, .animation_speed = 1},
     .sight = {.widths = 3, .above = 50, .below = 50, .turns = false},
     .walking = {.state = {.kind = "caork1_walks_o",
                           .sprite = "caork1_walk_s",
                           .touch = kPlainHit,
                           .turn = kWalkBack,
                           .lands_on = {1, 2, 3, 4},
                           .killers = kBothKillers},
                 .stomp = Stomp{.margin = 35, .bounce = 7}},
     .throwing =
         {.state = {.kind = "caork1_ata_o", .sprite = "caork1ata_s", .touch = kPlainHit, .turn = kWalkBack},
          .stomp = Stomp{.margin = 35, .bounce = 7}},
     .is_axeman = true,
     .throw_animation_speed = 1,
     .wind_up = back_away<2>,
     .look = keep_an_eye_on_her,
     .throws = "caork1_axe_o",
     .release = {.frame = 13, .from = kOverhead},
     .death = BareDeath{.kind = "caork1_die_o", .sprite = "caork1_dead_s"}},
    {.start = {.hp = 3, .speed = kWalkingSpeed, .animation_speed = 1},
     .sight = {.widths = 3, .above = 1, .below = 50, .turns = false},
     .walking = {.state = {.kind = "ork1_walk_o",
                           .sprite = "ork1_walk_s",
                           .touch = kPlainHit,
                           .turn = kWalkBack,
                           .lands_on = {1, 2, 3, 4},
                           .killers = kBothKillers},
                 .stomp = Stomp{.margin = 35, .bounce = 7},
                 .hurts_in_step = true},
     .throwing =
         {.state = {.kind = "ork1_atk_o", .sprite = "ork1_atk_s", .touch = kPlainHit, .turn = kWalkBack},
          .stomp = Stomp{.margin = 35, .bounce = 7}},
     .is_axeman = true,
     .throw_animation_speed = 0.8,
     .wind_up = back_away<1>,
     .look = face_against_motion,
     .throws = "ork1_axe_o",
     .release = {.frame = 12, .from = kOverhead},
     .throws_unwatched = true,
     .death = TumblingDeath{.kind = "ork1_dies_o", .sprite = "ork1_die_s", .spin = -3}},
    {.start = {.hp = 5, .speed = kWalkingSpeed, .animation_speed = 0.6},
     .sight = {.widths = 5, .above = 20, .below = 200},
     .walking = {.state = {.kind = "snowape_walk_o",
                           .sprite = "snowape_walk_s",
                           .touch = kSparklessHit,
                           .turn = kTurnAround,
                           .lands_on = {1, 2, 3}},
                 .stomp = Stomp{.margin = 20, .bounce = 7}},
     .throwing = {.state = {.kind = "snowape_throw_o",
                            .sprite = "snowape_atack_s",
                            .touch = kSparklessHit,
                            .turn = kTurnAround,
                            .lands_on = {1}},
                  .stomp = Stomp{.margin = 20, .bounce = 9}},
     .throw_animation_speed = 0.5,
     .wind_up = hop_back,
     .throws = "snowape_ball_o",
     .release = {.frame = 14, .from = {70, -50}},
     .throws_before_stomp = true,
     .death = TumblingDeath{.kind = "snowape_dead_o",
                            .sprite = "snowape_dead_S",
                            .animation_speed = 0.6,
                            .holds_frame = 22}},
    {.start = {.hp = 6},
     .sight = {.widths = 6, .above = 20, .below = 200},
     .walking = {.state = {.kind = "snowman_stand_o",
                           .sprite = "snowman_stand_s",
                           .touch = kSparklessHit,
                           .lands_on = {1, 2}}},
     .throwing = {.state = {.kind = "snowman_throws_o", .sprite = "snowman_throw_s", .touch = kSparklessHit}},
     .throw_animation_speed = 0.5,
     .wind_up = stand_still,
     .throws = "snowman_ball_o",
     .release = {.frame = 19, .from = {88, -45}},
     .throws_unwatched = true,
     .death = Corpse{.kind = "snowman_dead_o",
                     .sprite = "snowman_dead_s",
                     .animation_speed = 0.6,
                     .holds_frame = 22,
                     .lands_on = {1, 2},
                     .stays_outside_room = true,
                     .keeps_gravity = true}},
};

// throws is the thrower's own kind during the throw, and thrown is the kind of the axe or ball
// that leaves him.
struct Chain {
  KindId walks;
  KindId throws;
  KindId thrown;
  KindId death;
};

void meet(World& world, Instance& self, Instance& witch, const Stance& stance, KindId death) {
  // A stomp that succeeds ends the meeting here, so she is not hurt by the very enemy that she has
  // just landed on.
  if (stance.stomp && try_stomp(world, self, witch, *stance.stomp, death)) return;
  if (stance.hurts_in_step) contact_hurt(world, self, witch, kSparklessHit);
}

void walk(World& world, Instance& self, const Thrower& thrower, const Chain& chain) {
  if (Instance* witch = find_witch(world)) {
    meet(world, self, *witch, thrower.walking, chain.death);
    // Tried after the meeting whatever came of it, since meet reports nothing back.
    attack_on_sight(world, self, *witch, thrower.sight, chain.throws);
  }
  // The markers leave the axemen's facing alone, so it is taken from the speed here. The ape turns
  // at his markers, and the snowman does not walk.
  if (thrower.is_axeman) face_from_speed(self);
  // The threshold is 1, so a thrower that starts with 5 hp has four points to lose, here as in the
  // throw.
  die_if_spent(world, self, kDiesAt, chain.death);
}

void wind_up(World& world, Instance& self, const Thrower& thrower) {
  // The release waits for a frame of this animation and its end closes the throw, so it must not
  // begin midway.
  self.frame = 0;
  self.animation_speed = thrower.throw_animation_speed;
  thrower.wind_up(world, self);
}

// One step of the throw: release and stomp in the order that the entry asks for, then the look,
// then the hp.
void follow_through(World& world, Instance& self, const Thrower& thrower, const Chain& chain) {
  Instance* witch = find_witch(world);
  // Shares the witch found above, so both places that may call it judge by the same lookup.
  // Without her, the throwers marked throws_unwatched still let go.
  const auto let_fly = [&] {
    if (witch != nullptr || thrower.throws_unwatched) {
      release_when_due(world, self, thrower.release, chain.thrown);
    }
  };
  // For the ape alone the ball is tested first, so a stomp in the step of its release comes too
  // late to hold it back.
  if (thrower.throws_before_stomp) let_fly();
  if (witch != nullptr) meet(world, self, *witch, thrower.throwing, chain.death);
  if (!thrower.throws_before_stomp) let_fly();
  // Comes after the release, so the weapon leaves while the thrower still faces as the step before
  // left him.
  if (thrower.look != nullptr) thrower.look(world, self);
  die_if_spent(world, self, kDiesAt, chain.death);
}

// The ape keeps the speed of his hop, and so goes on backward.
void end_throw(World& world, Instance& self, const Thrower& thrower, KindId walks) {
  // The ape and the snowman skip this, so both go on with the animation speed of the throw, 0.5.
  if (thrower.is_axeman) {
    self.animation_speed = 1;
    // He walks off the way he faces: at an xscale of -1 that is -4. This also replaces the slow
    // backward speed of the throw.
    self.hspeed = kWalkingSpeed * self.xscale();
  }
  // Running the walk's create handler would start him afresh, with full hp and the starting speed.
  world.change_kind_without_create(self, walks);
}

void define_thrower(CatalogueBuilder& builder, const Thrower& thrower) {
  // Comes first because the walking state needs the id for its killers, and both steps need it for
  // stomps and spent hp.
  const KindId death = define_death(builder, thrower.death).id();
  KindBuilder walks = define_enemy_state(builder, thrower.walking.state, death);
  KindBuilder throws = define_enemy_state(builder, thrower.throwing.state);
  // Filled in once both kinds exist, and copied into the handlers, since this one ends with the
  // function.
  const Chain chain = {
      .walks = walks.id(), .throws = throws.id(), .thrown = builder.kind(thrower.throws), .death = death};

  walks.on_create([&thrower](World& world, Instance& self) { start_enemy(world, self, thrower.start); });
  walks.on_step([&thrower, chain](World& world, Instance& self) { walk(world, self, thrower, chain); });

  throws.on_create([&thrower](World& world, Instance& self) { wind_up(world, self, thrower); });
  throws.on_step(
      [&thrower, chain](World& world, Instance& self) { follow_through(world, self, thrower, chain); });
  throws.on_animation_end(
      [&thrower, chain](World& world, Instance& self) { end_throw(world, self, thrower, chain.walks); });
}

}  // namespace

void define_throwers(CatalogueBuilder& builder) {
  // Passes on the table entry itself. The handlers go on referring to it, so a copy made by the
  // loop would not last long enough.
  for (const Thrower& thrower : kThrowers) define_thrower(builder, thrower);
}

}  // namespace thistlewick
