#pragma once

#include <vector>

#include "engine/instance.h"
#include "engine/spatial_grid.h"

namespace thistlewick {

class Catalogue;

// Stores the instances of a room and finds them by order of creation, by kind and by place.
// It runs no handlers: World does that.
class Population {
 public:
  explicit Population(const Catalogue& catalogue);
  Population(const Population& other);
  Population(Population&& other) noexcept;
  Population& operator=(const Population& other);
  Population& operator=(Population&& other) noexcept;
  ~Population() = default;

  const Catalogue& catalogue() const { return *state_.catalogue; }

  Instance& add(KindId kind, Vec2 position);
  void change_kind(Instance& instance, KindId kind);
  void destroy(Instance& instance) { set_life(instance, Instance::Life::kGone); }
  void freeze(Instance& instance);
  void unfreeze(Instance& instance);

  // Gives the slots of destroyed instances free. No reference to an instance may be held across this.
  void sweep();
  void resize_room(Vec2 size);

  Instance* find(Handle handle);
  Instance* first(KindId family);
  int count(KindId family) const { return static_cast<int>(state_.census[family.index].count); }

  // Whatever is created or unfrozen from now on sits out until the next call.
  void begin_phase() { ++state_.phase; }
  bool sits_out(const Instance& instance) const {
    return state_.roster[instance.roster_index_].joined == state_.phase;
  }

  // The instances that have one of these duties and do not sit this phase out, in order of creation.
  template <class Visit>
  void for_each_on_duty(Duties duties, const Visit& visit) {
    if ((state_.all_duties & duties) == 0) return;
    const size_t count = state_.roster.size();
    for (size_t i = 0; i < count; ++i) {
      const Entry& entry = state_.roster[i];
      if ((entry.duties & duties) != 0 && entry.joined != state_.phase) visit(at(entry.slot));
    }
  }

  // The active members of a family that exist when the call begins, in order of creation.
  template <class Visit>
  void for_each(KindId family, const Visit& visit) {
    Instance* eldest = first(family);
    if (eldest == nullptr) return;
    const KindSet& members = members_of(family);
    const size_t end = count(family) == 1 ? eldest->roster_index_ + 1 : state_.roster.size();
    for (size_t i = eldest->roster_index_; i < end; ++i) {
      const Entry& entry = state_.roster[i];
      if (entry.duties != 0 && members.contains(entry.kind)) visit(at(entry.slot));
    }
  }

  // Active and frozen instances alike, in order of creation.
  template <class Visit>
  void for_each_alive(const Visit& visit) {
    const size_t count = state_.roster.size();
    for (size_t i = 0; i < count; ++i) {
      Instance& instance = at(state_.roster[i].slot);
      if (instance.life_ != Instance::Life::kGone) visit(instance);
    }
  }

  // The active instances of these kinds whose bounding boxes overlap the area, in no particular order.
  // `visit` must not change any instance.
  template <class Visit>
  void for_each_near(const Box& area, const KindSet& kinds, const Visit& visit) {
    if (!moved_.empty()) update_index();
    state_.grid.query(area, kinds, [&](uint32_t slot) { visit(at(slot)); });
  }

  void update_duties(const Instance& instance);

 private:
  friend class Instance;

  static constexpr uint32_t kBlockSize = 32;
  static constexpr uint32_t kUnknown = ~0U;

  struct Entry {
    uint32_t slot;
    uint32_t joined;  // the phase in which it was created or last unfrozen
    Duties duties;    // none unless it is active
    KindId kind;
  };
  struct Tally {
    uint32_t count = 0;
    uint32_t eldest = kUnknown;
  };
  struct State {
    const Catalogue* catalogue = nullptr;
    std::vector<std::vector<Instance>> blocks;  // of a fixed size, so that instances never move in memory
    std::vector<uint32_t> free_slots;
    std::vector<Entry> roster;
    std::vector<Tally> census;  // of the active members of each kind
    SpatialGrid grid;
    Duties all_duties = 0;  // that anyone in this room has had
    uint32_t phase = 0;
    uint32_t last_id = 0;
    bool has_dead = false;
  };

  Instance& at(uint32_t slot) { return state_.blocks[slot / kBlockSize][slot % kBlockSize]; }
  const KindSet& members_of(KindId family) const;
  void adopt_instances();
  void set_life(Instance& instance, Instance::Life life);
  void tally(const Instance& instance, bool joins);
  void take_kind(Instance& instance, KindId kind);
  void update_index();

  State state_;
  std::vector<uint32_t> moved_;  // slots whose place in the grid is out of date
};

}  // namespace thistlewick
