#pragma once

#include <span>

// The 76 levels. Their rooms, buttons, timers, doors and overlays are all made from this one table.
namespace thistlewick {

struct Level {
  // How its overlay leads on.
  enum class WayOn {
    kUsual,                 // next: the following level's loading room; return: its episode's map
    kInSilence,             // next stops every sound, not only the win music
    kStraightIn,            // next skips the loading room
    kStraightInOrFirstMap,  // and return leads to the map of episode 1
  };

  int loading_room = 0;
  int room = 0;
  const char* button = nullptr;  // in the level select
  const char* timer = nullptr;   // in the loading room
  const char* door = nullptr;    // that its room must hold
  // Both null where the door only leads back to the map.
  const char* overlay = nullptr;
  const char* opens_lock = nullptr;
  WayOn way_on = WayOn::kUsual;
};

// One of the nine worlds on the maps.
struct Land {
  // Of its levels. Also the name of its level select's and loading room's files.
  const char* folder = nullptr;
  int select_room = 0;
  int map_room = 0;
  std::span<const Level> levels;
};

std::span<const Land> all_lands();

namespace rooms {

inline constexpr int kFirstTutorial = 15;
inline constexpr int kTutorialCount = 5;
constexpr int tutorial(int number) { return kFirstTutorial + number - 1; }

inline constexpr int volcano1 = 164;
inline constexpr int fireland2 = 165;
inline constexpr int kThirdFireland = 166;
inline constexpr int room7 = 172;  // the fire boss

}  // namespace rooms
}  // namespace thistlewick
