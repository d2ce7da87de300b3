#pragma once

#include <functional>

#include "engine/world.h"
#include "playtest/input_script.h"

// A route is an input file that takes her from a room's start to its exit, with seed 0.
namespace thistlewick::playtest {

// No key of a route changes sooner than this after the last change.
inline constexpr int kFramesPerStep = 6;

// tests/routes/NUMBER.txt
std::filesystem::path route_file(const Room& room);

// What has become of the witch.
class Fate {
 public:
  explicit Fate(const Catalogue& catalogue);

  bool has_won(const World& world) const { return world.exists(win_figure_); }
  bool has_died(const World& world) const { return world.exists(death_figure_); }

 private:
  KindId win_figure_;
  KindId death_figure_;
};

// The things in the room that end it when she touches them.
std::vector<Handle> find_exits(const World& world);

// The room as it starts again after she has died, for each of its checkpoints.
std::vector<World> retries_of(World world);

// "1280,592"
std::string in_words(Vec2 place);

// The names of what is near enough to that place to have hurt her there.
std::string suspects_near(World& world, Vec2 place);

struct Journey {
  bool has_won = false;
  int frames = 0;
  int coins = 0;
  int checkpoints = 0;
  std::optional<Vec2> first_harm;  // where she first lost a life, or died
  std::vector<Vec2> line;          // her place in every frame; while she has none, her last
  std::vector<Vec2> footholds;     // those in which she stood

  // Measured between places a screen's third apart, so that hopping and dithering add nothing.
  double travel() const;
  // The same, so far, after each frame. It falls back a little where she turns back within a stride.
  std::vector<double> travel_by_frame() const;
};

// Looks at the world after each frame of a route, counted from 1.
using Observer = std::function<void(World& world, int frame)>;

// Plays until she wins or dies, or has stood idle for a second after the last input.
Journey follow_route(World world, const InputScript& route, const Observer& observe = {});

// The themes whose heaviest levels the benchmarks play.
inline constexpr std::array kThemes = {
    "meadow",    "cave",        "rainforest", "castle",    "ramparts", "dungeon", "timberhall",
    "snow",      "snowmorning", "snownight",  "icecave",   "desert",   "pyramid", "graveyard",
    "lostworld", "outpost",     "canyon",     "firelands", "harvest",  "tempest", "bloodmoon"};

// The level of the theme whose route fills the most pixels a frame; none if no level of it has a route.
const Room* heaviest_level(const std::shared_ptr<const Catalogue>& catalogue, const std::string& theme);

}  // namespace thistlewick::playtest
