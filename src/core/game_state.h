#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogue_builder.h"
#include "engine/world.h"

namespace thistlewick {

// One of the level locks or spell locks.
struct Lock {
  static constexpr size_t kCount = 75;
  size_t index = 0;

  // "lockGL2", "spellGVlock" and so on. For start-up: an unknown name throws.
  static Lock named(const Name& name);
};

// What the first room sets before it loads the save file. Flags and locks are 1 or 0.
struct StartingState {
  StartingState() { locks.fill(1); }

  double gold = 0;
  double trys = 3;
  std::array<double, Lock::kCount> locks{};
  double lowhigh = 0;      // 1 is low quality
  double normalspeed = 0;  // 0 is turbo
  double rateme = 0;
  double ads = 1;
  double optin = 0;

  // Not saved.
  double numshoot = 0;  // the selected spell, from 0
  double music = 1;
  double GDPR = 1;
  double COPPA = 0;
  double dc = 0;  // deaths since the last interstitial advert
};

struct GameState : StartingState {
  static constexpr double kNoCheckpoint = -4;

  double checkpoint = kNoCheckpoint;  // the placement of the one last touched
  double checkpointR = 0;             // its room; the first room never holds the witch
  double checkpointx = 0;
  double checkpointy = 0;

  // The health that the pyramid boss shares with its coffins.
  double hp = 0;
  double maxhealth = 0;

  std::string APP_ID;
  std::string BANNER_ID;
  std::string INTERSTITIAL_ID;
  std::string REWANTED_ID;
  std::string Publisher_ID;

  bool is_open(Lock lock) const { return locks[lock.index] == 0; }
  void open(Lock lock) { locks[lock.index] = 0; }
  void clear_checkpoint();

  struct Field {
    std::string_view name;
    double* value;
  };
  // Every number in it, in one fixed order.
  std::vector<Field> fields();
  // Null if there is none of that name.
  double* field(std::string_view name);
};

inline constexpr int kFullLives = 3;

struct Counters {
  int lives = kFullLives;
  int score = 0;  // coins toward the next try
};

inline GameState& game_state(World& world) { return world.fields<GameState>(); }
inline Counters& counters(World& world) { return world.fields<Counters>(); }

// Starts a track, looped, unless the player has switched music off.
void start_music(World& world, SoundId track, int priority);

}  // namespace thistlewick
