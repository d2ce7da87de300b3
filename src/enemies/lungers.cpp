// The wolves and the orc dasher, who run at the witch in a straight line and throw her back.

#include "core/find_witch.h"
#include "enemies/death_objects.h"
#include "enemies/enemies.h"
#include "enemies/enemy_state.h"

namespace thistlewick {
namespace {

// Each entry of kLungers becomes a walking kind, a lunging kind and a death. The walking step
// looks for the witch and changes to the lunge on sight; the end of the lunge animation changes
// back, without the create handler, so lost hp stays lost. Both steps also test for a stomp, turn
// the picture to the motion and end with the same hp test. The handlers share no state but the
// instance itself and the table entry that they refer to.
constexpr double kDiesAt = 1;
constexpr double kLungeAnimationSpeed = 0.6;
constexpr Hit kShove = {.knocks_back = true};
constexpr Hit kSparklessShove = {.spark = Spark::kWithout, .knocks_back = true};

// How it walks once it has lunged, which can differ from its start: the first wolf sets out at 4
// and walks on at 5.
struct WalkOn {
  double speed = 0;
  double animation_speed = 0;
  bool keeps_its_way = false;  // or sets off to the right, whichever way it lunged
};

// The walking state lists killers and the lunging state does not, so a death id goes to
// define_enemy_state for the first alone.
struct Lunger {
  EnemyState walks;
  Start start;
  Stomp stomp;
  Sight sight;
  EnemyState lunges;
  double lunge_speed;
  WalkOn afterwards;
  Death death;
};

// The handlers keep references to these entries long after define_lungers has returned, so the
// table must have static storage.
constexpr Lunger kLungers[] = {
    {.walks = {.kind = "nwolf_w_o",
               .sprite = "nightwolf_w_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 5, .faces = false},
               .lands_on = {1, 2, 3},
               .killers = kBothKillers},
     .start = {.hp = 6, .speed = 4},
     .stomp = {.margin = 35, .bounce = 7},
     .sight = {.widths = 3, .above = 50, .below = 50, .turns = false},
     .lunges = {.kind = "nwolf_a_o",
                .sprite = "nightwolf_a_s",
                .touch = kShove,
                .turn = Turn{.speed = 6, .faces = false}},
     .lunge_speed = 6,
     .afterwards = {.speed = 5, .animation_speed = 1},
     .death = Corpse{.kind = "nwolf_d_o",
                     .sprite = "nightwolf_d_s",
                     .momentum = Momentum::kSidewaysStopped,
                     .holds_frame = 12,
                     .lands_on = {1, 2}}},
    {.walks = {.kind = "wolf_walk_o",
               .sprite = "wolf_walk_s",
               .touch = kSparklessHit,
               .turn = Turn{.speed = 5, .faces = false},
               .lands_on = {1, 2, 3},
               .killers = kBothKillers},
     .start = {.hp = 6, .speed = 4},
     .stomp = {.margin = 50, .bounce = 7},
     .sight = {.widths = 3, .above = 50, .below = 50, .turns = false},
     .lunges = {.kind = "wolf_dash_o",
                .sprite = "wolf_ata_s",
                .touch = kSparklessShove,
                .turn = Turn{.speed = 6, .faces = false}},
     .lunge_speed = 6,
     .afterwards = {.speed = 5, .animation_speed = 1},
     .death = Corpse{.kind = "wolf_dies_o",
                     .sprite = "wolf_dies_s",
                     .momentum = Momentum::kSidewaysStopped,
                     .holds_frame = 12,
                     .lands_on = {1, 2}}},
    {.walks = {.kind = "EDwolf_w_o",
               .sprite = "EDwolf_w_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 6, .faces = false},
               .lands_on = {1, 2, 3},
               .killers = kSecondKiller},
     .start = {.hp = 4, .speed = 6},
     .stomp = {.margin = 35, .bounce = 7},
     .sight = {.widths = 3, .above = 50, .below = 50, .turns = false},
     .lunges = {.kind = "EDwolf_a_o", .sprite = "EDwolf_a_s", .touch = kShove},
     .lunge_speed = 7,
     .afterwards = {.speed = 6, .animation_speed = 1, .keeps_its_way = true},
     .death = BareDeath{.kind = "EDwolf_d_o", .sprite = "EDwolf_d_s"}},
    {.walks = {.kind = "ork2_walk_o",
               .sprite = "ork2_walk_s",
               .touch = kPlainHit,
               .turn = Turn{.speed = 4, .faces = false},
               .lands_on = {1, 2, 3, 4},
               .killers = kBothKillers},
     .start = {.hp = 3, .speed = 3, .animation_speed = 0.6},
     .stomp = {.margin = 35, .bounce = 7},
     .sight = {.widths = 3, .above = 10, .below = 50, .turns = false},
     .lunges = {.kind = "ork2_dash_o",
                .sprite = "ork2_dash_s",
                .touch = kShove,
                .turn = Turn{.speed = 6, .faces = false}},
     .lunge_speed = 6,
     .afterwards = {.speed = 3, .animation_speed = 0.6},
     .death = BareDeath{.kind = "ork2_dead_o", .sprite = "ork2_dead_s"}},
};

// The stomp is tried before the look-out, and its result is not asked for, so attack_on_sight runs
// in the same step either way. Without a witch the enemy still turns with its speed and can still
// die.
void walk(World& world, Instance& self, const Lunger& lunger, KindId lunge, KindId death) {
  if (Instance* witch = find_witch(world)) {
    try_stomp(world, self, *witch, lunger.stomp, death);
    attack_on_sight(world, self, *witch, lunger.sight, lunge);
  }
  // The Turn of each walking state has faces = false, so the picture is turned here, from the
  // speed, in every step.
  face_from_speed(self);
  // With 6 hp and a threshold of 1, a wolf is spent after losing five points, not six.
  die_if_spent(world, self, kDiesAt, death);
}

// Only death gives it its weight back: from its first lunge on it keeps its height, over pits as well.
void begin_lunge(World& world, Instance& self, double speed) {
  // The lunge lasts as long as its animation, so starting from the first frame gives it its full
  // length.
  self.frame = 0;
  self.animation_speed = kLungeAnimationSpeed;
  self.gravity = 0;
  // A way of 0 gives no side to run to. It then keeps the speed it walked with, where multiplying
  // by 0 would stop it dead. Otherwise a speed of 6 and a way of -1 give -6.
  if (const int way = way_to_witch(world, self); way != 0) self.hspeed = speed * way;
}

// Nothing here aims again: the side chosen in begin_lunge stands even if the witch jumps over to
// the other one.
void run(World& world, Instance& self, const Stomp& stomp, KindId death) {
  if (Instance* witch = find_witch(world)) try_stomp(world, self, *witch, stomp, death);
  face_from_speed(self);
  die_if_spent(world, self, kDiesAt, death);
}

void walk_on(World& world, Instance& self, const WalkOn& afterwards, KindId walk) {
  self.animation_speed = afterwards.animation_speed;
  // The sign of xscale is the way it faces, kept up to date by run. Facing left, the third wolf
  // goes on at 6 * -1 = -6; the others take the factor 1 and leave at plus their speed.
  self.hspeed = afterwards.speed * (afterwards.keeps_its_way ? sign(self.xscale()) : 1);
  // Running the walking kind's create handler would call start_enemy, which would hand back the
  // starting hp and replace the speed just set.
  world.change_kind_without_create(self, walk);
}

}  // namespace

void define_lungers(CatalogueBuilder& builder) {
  // This must stay a reference to the table entry. The lambdas capture it by reference, and a copy
  // made for each turn of the loop would be gone when they run.
  for (const Lunger& lunger : kLungers) {
    // Both ids are asked for by name before either kind is defined, since the walk must name the
    // lunge and the lunge must name the walk.
    const KindId walks = builder.kind(lunger.walks.kind);
    const KindId lunges = builder.kind(lunger.lunges.kind);
    const KindId death = define_death(builder, lunger.death).id();
    define_enemy_state(builder, lunger.walks, death)
        .on_create([&lunger](World& world, Instance& self) { start_enemy(world, self, lunger.start); })
        .on_step([&lunger, lunges, death](World& world, Instance& self) {
          walk(world, self, lunger, lunges, death);
        });
    define_enemy_state(builder, lunger.lunges)
        .on_create([&lunger](World& world, Instance& self) { begin_lunge(world, self, lunger.lunge_speed); })
        .on_step([&lunger, death](World& world, Instance& self) { run(world, self, lunger.stomp, death); })
        .on_animation_end([&lunger, walks](World& world, Instance& self) {
          walk_on(world, self, lunger.afterwards, walks);
        });
  }
}

}  // namespace thistlewick
