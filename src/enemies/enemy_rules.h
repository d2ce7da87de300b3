#pragma once

#include <optional>

#include "core/markers.h"
#include "core/targets.h"
#include "core/witch.h"

// The rules that all enemies are made of. An enemy is one instance that passes through a chain of kinds, its
// states. A change of state does not end the step that makes it: later tests still run, and the last change
// wins.
namespace thistlewick {

inline constexpr double kEnemyGravity = 0.4;

struct EnemyNames : NameList {
  SoundId stomp_sound = sound("snd_onenemy");
  SoundId hit_sound = sound("snd_playerhit");
};

// The creation step of a first state.
struct Start {
  double hp = 1;
  double speed = 0;  // to the right
  std::optional<double> animation_speed;
  double gravity = kEnemyGravity;
  int fewest_chunks = 22;  // that it bursts into
  int most_chunks = 25;
};
void start_enemy(World& world, Instance& self, const Start& start);

// Being jumped on -------------------------------------------------------------------------------------------

struct Stomp {
  double margin = 0;  // by which her origin must lie above the enemy's
  double bounce = 0;
  bool is_heard = true;
};

// Each says whether she came down on it. The first makes it change into its death object.
bool try_stomp(World& world, Instance& self, Instance& witch, const Stomp& stomp, KindId death);
// Costs neither of them anything.
bool try_bounce(World& world, const Instance& self, Instance& witch, const Stomp& stomp);
// Costs it one hit point.
bool try_multi_stomp(World& world, Instance& self, Instance& witch, double bounce);
// Costs her a life.
bool try_spiked_stomp(World& world, Instance& self, Instance& witch, const Stomp& stomp);

// Hurting her -----------------------------------------------------------------------------------------------

// A form of the player-hit routine.
struct Hit {
  Spark spark = Spark::kWith;
  bool knocks_back = false;  // the way that the enemy faces
  bool lifts = false;
  bool is_heard = false;
};
inline constexpr Hit kPlainHit = {};
inline constexpr Hit kSparklessHit = {.spark = Spark::kWithout};
inline constexpr Hit kTossingHit = {.knocks_back = true, .lifts = true};

bool strike(World& world, const Instance& self, Instance& witch, const Hit& hit);
void strikes_on_touch(KindBuilder kind, const Hit& hit);
// The same test made in the step, before the enemy moves.
void contact_hurt(World& world, const Instance& self, Instance& witch, const Hit& hit);

// Noticing her ----------------------------------------------------------------------------------------------

struct Sight {
  double widths = 0;       // how far, in widths of her sprite
  double above = 0;        // her origin must lie less than this above the enemy's,
  double below = 0;        // and less than this below it
  bool one_sided = false;  // it only notices her while she looks its way
  bool turns = true;       // toward her, before it attacks
  std::optional<double> speed;
};

// Calls back once for each test of the sight window that holds, with the way toward her: -1 or 1.
// Two hold when she stands at its very x.
void for_each_sighting(const Instance& self, const Instance& witch, const Sight& sight,
                       const std::function<void(int toward_her)>& react);
void attack_on_sight(World& world, Instance& self, const Instance& witch, const Sight& sight, KindId attack);

// -1 or 1, or 0 while she is gone or stands at its very x.
int way_to_witch(World& world, const Instance& self);

// Getting about ---------------------------------------------------------------------------------------------

// The way that a drawing looks at scale 1.
enum class Art { kFacesRight = 1, kFacesLeft = -1 };

void face(Instance& self, int way, Art art = Art::kFacesRight);
void face_from_speed(Instance& self, Art art = Art::kFacesRight);

// What a patrol does on every frame in which it touches a turn marker.
struct Turn {
  std::optional<double> speed;  // without one it reverses the speed that it has
  std::optional<double> animation_speed;
  bool faces = true;
  Art art = Art::kFacesRight;
};
void turns_at_markers(KindBuilder kind, const Turn& turn);

// Dying -----------------------------------------------------------------------------------------------------

void die_if_spent(World& world, Instance& self, double threshold, KindId death);
// For the enemy killers and crushers: it dies at once and in silence.
void dies_on_touch(KindBuilder kind, std::vector<KindId> killers, KindId death);

}  // namespace thistlewick
