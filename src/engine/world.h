#pragma once

#include <memory>

#include "engine/canvas.h"
#include "engine/catalogue.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/population.h"
#include "engine/random.h"
#include "engine/services.h"

namespace thistlewick {

struct SoundRequest {
  enum class Action { kPlay, kLoop, kStop, kStopAll };

  Action action = Action::kPlay;
  SoundId sound;
  int priority = 0;  // when voices run out, the lowest gives way
};

// What the game wants of the window.
struct Display {
  Colour border = kBlack;
  bool smooth_textures = true;
  std::optional<Vec2> window_size;
  int texture_flushes = 0;  // whenever this grows, the texture cache is to be emptied
};

// An off-screen image. The platform may throw it away at any time.
struct Snapshot {
  std::shared_ptr<const DrawList> picture;
  int losses_before = 0;
};

// A place on the GUI layer where a touch does something.
struct TapTarget {
  Box area;
  int key = 0;  // 0 unless it is a virtual key
};

// Everything that changes while the game runs. A copy is an independent game that goes on identically.
// docs/architecture.md describes the frame.
class World {
 public:
  static constexpr int kDefaultFrameRate = 52;

  World(std::shared_ptr<const Catalogue> catalogue, Services machine, uint64_t seed);

  // Driving it -------------------------------------------------------------------------------------------

  void start(int room);
  void frame(std::span<const InputEvent> events = {});
  int frame_count() const { return frame_count_; }
  bool has_ended() const { return has_ended_; }
  // What the last frame drew and played.
  const DrawList& picture() const { return picture_; }
  const std::vector<SoundRequest>& sounds() const { return sounds_; }
  // Without a picture the game plays exactly the same, only faster.
  void set_makes_picture(bool makes_picture) { makes_picture_ = makes_picture; }
  std::vector<TapTarget> tap_targets();
  // Draws the instances and the scenery in any part of the room. Drawing changes state, so give this a copy.
  void survey(Canvas& canvas);

  // Open to every handler --------------------------------------------------------------------------------

  Services services;
  Input input;
  Display display;
  Box view = kScreen;
  std::array<double, Layer::kSlots> layer_x = {};
  int frame_rate = kDefaultFrameRate;
  Random play_random;   // for whatever could change how a recorded run goes
  Random looks_random;  // for everything else
  Particles particles;

  const Catalogue& catalogue() const { return *catalogue_; }
  template <class Names>
  const Names& names() const {
    return catalogue_->names<Names>();
  }
  // A struct that lives for the whole run, made when first asked for.
  template <class T>
  T& fields() {
    return fields_.get<T>();
  }

  // Instances. A frozen one counts as absent -------------------------------------------------------------

  Instance& create(KindId kind, Vec2 at = {});
  void destroy(Instance& instance) { population_.destroy(instance); }
  // Keeps all but its sprite, depth and visibility. Neither does anything to a destroyed instance.
  void change_kind(Instance& instance, KindId kind);
  void change_kind_without_create(Instance& instance, KindId kind);

  Instance* find(Handle handle);
  Instance* first(KindId family) { return population_.first(family); }
  int count(KindId family) const { return population_.count(family); }
  bool exists(KindId family) const { return count(family) > 0; }
  template <class Visit>
  void for_each(KindId family, const Visit& visit) {
    population_.for_each(family, visit);
  }
  template <class Visit>
  void for_each(const Visit& visit) {
    population_.for_each_alive([&](Instance& instance) {
      if (instance.is_active()) visit(instance);
    });
  }
  void destroy_all(KindId family);

  void freeze(KindId family);
  void unfreeze(KindId family);
  void freeze_all_but(const Instance& spared);
  void unfreeze_all();

  // A number that the room gave this placed instance as a property. For creation steps.
  double placed_number(const Instance& instance, std::string_view property, double otherwise) const;
  void add_virtual_key(const Instance& owner, const Box& area, int key);

  // Collisions and motion --------------------------------------------------------------------------------

  // The eldest other member of the family that `self` would overlap if it stood `offset` away.
  Instance* touching(const Instance& self, KindId family, Vec2 offset = {}) {
    return touching_if(self, family, offset, [](const Instance& /*other*/) { return true; });
  }
  template <class Test>
  Instance* touching_if(const Instance& self, KindId family, Vec2 offset, const Test& test) {
    return eldest_near(self.bbox().moved(offset), family, [&](const Instance& other) {
      return &other != &self && self.overlaps(other, offset) && test(other);
    });
  }
  // The eldest member of the family whose bounding box overlaps the area.
  Instance* first_in(const Box& area, KindId family) {
    return eldest_near(area, family, [](const Instance& /*other*/) { return true; });
  }
  // Moves it a pixel at a time, `most` at most, until the next would take it into the family.
  void move_into_contact(Instance& self, double direction, int most, KindId family);

  void start_path(Instance& instance, PathId path, double speed, PathEnd at_end,
                  PathPlace place = PathPlace::kRelative) const;
  const Path& path(PathId id) const;
  // The change holds for the rest of the run, for everything that follows this path.
  Path& edit_path(PathId id);

  // Rooms. A change takes place at the end of the frame; the last one asked for wins -----------------------

  const Room& room() const { return *room_; }
  bool is_outside_room(const Instance& instance) const;
  void go_to_room(int number) { next_room_ = {number, Arrival::kEnter}; }
  // In the order of their numbers, and from either end round to the other.
  void go_to_next_room();
  void go_to_previous_room();
  void restart_room() { next_room_ = {room_->number, Arrival::kRestart}; }
  void restart_game() { next_room_ = {0, Arrival::kNewGame}; }
  void end_game() { has_ended_ = true; }

  // Sight and sound --------------------------------------------------------------------------------------

  // Moves the view's top-left corner there, or as near as it gets without showing anything beyond the room.
  void move_view_to(Vec2 corner);
  Vec2 in_room(Vec2 on_gui) const { return on_gui + view.top_left(); }
  // The small explosion.
  void burst(Vec2 at, Colour colour) { particles.add_burst(at, colour, looks_random); }
  // The room, without the GUI layer, as it was last drawn.
  Snapshot take_snapshot() const;
  bool is_lost(const Snapshot& snapshot) const { return snapshot.losses_before != picture_losses_; }

  void play_sound(SoundId sound, int priority) {
    sounds_.push_back({SoundRequest::Action::kPlay, sound, priority});
  }
  void loop_sound(SoundId sound, int priority) {
    sounds_.push_back({SoundRequest::Action::kLoop, sound, priority});
  }
  void stop_sound(SoundId sound) { sounds_.push_back({SoundRequest::Action::kStop, sound, 0}); }
  void stop_all_sounds() { sounds_.push_back({SoundRequest::Action::kStopAll, {}, 0}); }

 private:
  enum class Arrival { kEnter, kRestart, kNewGame };
  struct RoomChange {
    int number;
    Arrival arrival;
  };

  template <class Test>
  Instance* eldest_near(const Box& area, KindId family, const Test& test) {
    if (!exists(family)) return nullptr;
    Instance* eldest = nullptr;
    population_.for_each_near(area, catalogue_->kind(family).members, [&](Instance& other) {
      if ((eldest == nullptr || other.handle().id < eldest->handle().id) && test(other)) eldest = &other;
    });
    return eldest;
  }

  const Kind& kind_of(const Instance& instance) const { return catalogue_->kind(instance.kind()); }
  void raise(Event event, Instance& instance);
  void enter_room(RoomChange change);
  std::vector<VirtualKey> live_virtual_keys();

  // The phases of a frame.
  void sample_input(std::span<const InputEvent> events);
  void run_phase(Event event);
  void ring_alarms();
  void raise_input_events();
  void raise_input_events(Instance& instance);
  void move_instances();
  bool follow_path(Instance& instance) const;
  void raise_collisions();
  void draw_room();
  void draw_by_depth(Canvas& canvas);
  void draw_gui();
  void animate();

  std::shared_ptr<const Catalogue> catalogue_;
  const Room* room_ = nullptr;
  Population population_;
  Fields fields_;
  std::vector<VirtualKey> virtual_keys_;
  std::map<uint16_t, Path> edited_paths_;
  std::optional<RoomChange> next_room_;
  uint64_t seed_;
  int restarts_ = 0;
  int frame_count_ = 0;
  bool has_ended_ = false;

  bool makes_picture_ = true;
  DrawList picture_;
  size_t room_commands_ = 0;  // how many of the picture's lie under the GUI layer
  int picture_losses_ = 0;
  std::vector<SoundRequest> sounds_;
};

// Handlers that many kinds share.
inline void destroy_self(World& world, Instance& self) { world.destroy(self); }
// Only changes it into the next kind.
inline Handler becomes(KindId next) {
  return [next](World& world, Instance& self) { world.change_kind(self, next); };
}

}  // namespace thistlewick
