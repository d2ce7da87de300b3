#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/shape.h"
#include "engine/tiled_map.h"

namespace thistlewick {

class World;

// Where the scenery lies among the instances, most of which are at depth 0.
inline constexpr int kBackdropDepth = 2000000;  // behind even a stone that is stuck in the ground
inline constexpr int kDecorDepth = 2000;
inline constexpr int kTerrainDepth = 1000;
inline constexpr int kBehindTerrain = 1500;  // for what comes out of the ground, or runs up into the ceiling
inline constexpr int kFrontDecorDepth = -5000;
inline constexpr int kInFrontOfAll = -10000;  // of every instance, the front decoration too

// An instance that a room starts with.
struct Placement {
  KindId kind;
  Pose pose;
  std::map<std::string, double, std::less<>> numbers;  // its other properties, for its creation step
  int line = 0;
};

// A picture that never moves and that nothing touches. If it has several frames, it plays them slowly.
struct Scenery {
  SpriteId sprite;
  int depth = 0;
  Vec2 at;
  Look look;
  Box bounds;
  bool fills_bounds = false;  // with tiles, one of which lies at `at`
};

// A background that repeats sideways. Code moves it by its slot.
struct Layer {
  static constexpr int kSlots = 9;

  int slot = 0;
  SpriteId sprite;
  bool in_front = false;
};

struct Room {
  int number = 0;
  std::string name;
  std::string file;
  Vec2 size = kScreen.size();
  bool is_level = false;

  std::string theme;
  SpriteId sky;
  SpriteId door;
  std::vector<Layer> layers;     // from far to near
  std::vector<Scenery> scenery;  // from back to front

  std::vector<Placement> placements;
  std::vector<MapObject> notes;  // left in the map for tools; the game does not read them
  // Runs after the creation steps of the placed instances and before their room-start events.
  std::function<void(World&)> creation_code;

  Box bounds() const { return Box::between({}, size); }
};

}  // namespace thistlewick
