#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/witch.h"

namespace thistlewick {

// The real game's catalogue, loaded once.
std::shared_ptr<Catalogue> game_catalogue();

// A thing in a test's room: a kind or a shorthand, at a point or over a rectangle.
struct Thing {
  std::string type;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::string name;
  std::map<std::string, std::string, std::less<>> properties;
};

// Most tests play on one long floor.
inline constexpr double kFloorY = 640;
inline constexpr double kStandingY = kFloorY - 48;
inline Thing floor_piece(double left = 0, double width = 4096) {
  return {"ground", left, kFloorY, width, 128};
}
inline Thing witch_at(double x, double y = kStandingY) { return {"oPlayer", x, y}; }
inline Thing patrol(const std::string& kind, double left, double width) {
  return {"patrol", left, kFloorY - 192, width, 192, kind};
}

// Plays the real game in a small room, or in one of its own, and answers questions by name.
class Rig {
 public:
  struct Options {
    Vec2 size = {4096, 1024};
    bool is_level = false;  // with the counters, the touch buttons, the pause and the borders
    uint64_t seed = 0;
    Services services = {.storage = std::make_shared<MemoryStorage>()};
    std::function<void(GameState&)> prepare;  // before the room starts
  };

  Rig(std::initializer_list<Thing> things) : Rig(std::vector(things)) {}
  explicit Rig(const std::vector<Thing>& things) : Rig(things, Options()) {}
  Rig(const std::vector<Thing>& things, const Options& options);
  explicit Rig(int room) : Rig(room, Options()) {}
  Rig(int room, const Options& options);

  // Input takes effect in the next frame.
  void send(const InputEvent& event) { pending_.push_back(event); }
  void hold(int key) { send({InputEvent::Type::kKeyDown, key}); }
  void let_go(int key) { send({InputEvent::Type::kKeyUp, key}); }
  // Each plays two frames: down, then up. `tap` takes GUI coordinates.
  void press(int key);
  void tap(Vec2 at);
  void tap(const Instance& instance) { tap(instance.bbox().centre() - world.view.top_left()); }

  void play(int frames = 1);
  // The number of frames that it took, or -1 if `most` were not enough.
  int play_until(const std::function<bool()>& done, int most = 2000);

  KindId kind(const std::string& name) const;
  Instance& create(const std::string& name, Vec2 at) { return world.create(kind(name), at); }
  int count(const std::string& name) const { return world.count(kind(name)); }
  bool has(const std::string& name) const { return count(name) > 0; }
  // Throws if there is none.
  Instance& first(const std::string& name);
  std::vector<Instance*> all(const std::string& name);
  Instance& witch() { return first("oPlayer"); }
  const std::string& name_of(const Instance& instance) const {
    return world.catalogue().kind(instance.kind()).name;
  }

  GameState& state() { return game_state(world); }
  int& lives() { return counters(world).lives; }
  // How often the sound has begun so far.
  int times_played(const std::string& sound) const;
  // In the last frame.
  std::vector<SpriteDraw> drawings_of(const std::string& sprite) const;

  World world;

 private:
  std::vector<InputEvent> pending_;
  std::vector<SoundRequest> sounds_;
};

}  // namespace thistlewick
