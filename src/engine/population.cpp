/*
 * Keeps instances in numbered slots, with a roster of them in order of creation, a census for each
 * kind and a grid for lookups by place. A change of life or kind goes through the census and the
 * roster at once, while the grid catches up later from the list of moved slots. A destroyed
 * instance loses its duties immediately but keeps its slot and its roster entry until the next
 * sweep, so loops over the roster stay valid while instances are destroyed.
 */
#include "engine/population.h"

#include "engine/catalogue.h"
#include "engine/ranges.h"

namespace thistlewick {

// Only a pointer to the catalogue is kept, and copies share it, so it must outlive them all.
Population::Population(const Catalogue& catalogue) {
  state_.catalogue = &catalogue;
  state_.census.resize(catalogue.kinds().size());
}

Population::Population(const Population& other) : state_(other.state_), moved_(other.moved_) {
  adopt_instances();
}

Population::Population(Population&& other) noexcept { *this = std::move(other); }

Population& Population::operator=(const Population& other) {
  if (this == &other) return *this;
  state_ = other.state_;
  moved_ = other.moved_;
  adopt_instances();
  return *this;
}

Population& Population::operator=(Population&& other) noexcept {
  state_ = std::move(other.state_);
  moved_ = std::move(other.moved_);
  adopt_instances();
  return *this;
}

// Each instance points back to its population. Copying or moving the blocks carries the old
// pointer along, so every copy and move must end with this.
void Population::adopt_instances() {
  for (const Entry& entry : state_.roster) at(entry.slot).population_ = this;
}

const KindSet& Population::members_of(KindId family) const { return catalogue().kind(family).members; }

Instance& Population::add(KindId kind, Vec2 position) {
  if (state_.free_slots.empty()) {
    const auto first_slot = static_cast<uint32_t>(state_.blocks.size()) * kBlockSize;
    state_.blocks.emplace_back(kBlockSize);
    // Pushed from the highest down, because slots are taken from the back: the first block hands
    // out 0, then 1, and so on up to 31.
    for (uint32_t i = kBlockSize; i > 0; --i) state_.free_slots.push_back(first_slot + i - 1);
  }
  const uint32_t slot = state_.free_slots.back();
  state_.free_slots.pop_back();

  Instance& instance = at(slot);
  instance.population_ = this;
  // The new id tells this instance from earlier ones in the same slot, so that their old handles
  // no longer match.
  instance.handle_ = {slot, ++state_.last_id};
  instance.pose_.position = instance.previous_position_ = instance.start_position_ = position;
  instance.roster_index_ = static_cast<uint32_t>(state_.roster.size());
  // The entry must exist before the kind and the life are set, as both write to it. Having joined
  // in the current phase, the instance sits that phase out.
  state_.roster.push_back({slot, state_.phase, 0, kind});
  take_kind(instance, kind);
  set_life(instance, Instance::Life::kActive);
  return instance;
}

// The kind is stored in the instance and in its roster entry, and the two must agree. This leaves
// the census alone: callers count an active instance out before and in after.
void Population::take_kind(Instance& instance, KindId kind) {
  const Kind& traits = catalogue().kind(kind);
  instance.kind_ = state_.roster[instance.roster_index_].kind = kind;
  instance.depth = traits.depth;
  instance.visible = traits.visible;
  instance.set_sprite(traits.sprite);
}

void Population::change_kind(Instance& instance, KindId kind) {
  // Must come before the kind changes, since the tally looks up the families of the kind that the
  // instance has at that moment.
  if (instance.is_active()) tally(instance, false);
  ++instance.kind_changes_;
  const int depth = instance.depth;
  take_kind(instance, kind);
  if (catalogue().kind(kind).keeps_depth) instance.depth = depth;
  if (instance.is_active()) tally(instance, true);
}

void Population::freeze(Instance& instance) {
  if (instance.is_active()) set_life(instance, Instance::Life::kFrozen);
}

void Population::unfreeze(Instance& instance) {
  if (!instance.is_frozen()) return;
  // Set as if it had just been created, so that it sits out the rest of this phase.
  state_.roster[instance.roster_index_].joined = state_.phase;
  set_life(instance, Instance::Life::kActive);
}

void Population::set_life(Instance& instance, Instance::Life life) {
  // Leaves the census under the old life and enters it under the new one, so destroying a frozen
  // instance, or destroying one twice, counts nothing.
  if (instance.is_active()) tally(instance, false);
  instance.life_ = life;
  if (instance.is_active()) tally(instance, true);
  state_.has_dead |= life == Instance::Life::kGone;
  instance.mark_moved();
  update_duties(instance);
}

void Population::tally(const Instance& instance, bool joins) {
  for (const KindId family : catalogue().kind(instance.kind_).counts_as) {
    Tally& tally = state_.census[family.index];
    if (joins) {
      // The eldest has the lowest id, which an unfrozen instance can win back from a later one.
      // While the eldest is unknown and others are counted, it stays unknown, as the newcomer may
      // not be the oldest.
      const bool is_eldest =
          tally.count == 0 || (tally.eldest != kUnknown && instance.handle_.id < at(tally.eldest).handle_.id);
      tally = {tally.count + 1, is_eldest ? instance.handle_.slot : tally.eldest};
    } else {
      // If ids 4 and 9 are counted and 4 leaves, the count is 1 and the eldest is unknown until
      // `first` looks for it.
      tally = {tally.count - 1, tally.eldest == instance.handle_.slot ? kUnknown : tally.eldest};
    }
  }
}

// Having no duties marks an entry as not active, both for visits by family and for the sweep, so
// the duties of an active instance must never come out as 0.
void Population::update_duties(const Instance& instance) {
  Duties duties = 0;
  if (instance.is_active()) {
    duties = catalogue().kind(instance.kind_).duties;
    if (instance.sprite_) duties |= duty::kDraw;
    if (instance.frame_count() > 1 || (instance.sprite_ && (duties & duty::of(Event::kAnimationEnd)) != 0)) {
      duties |= duty::kAnimate;
    }
    if (ranges::max(instance.alarms_) >= 0) duties |= duty::kCountAlarms;
  }
  state_.roster[instance.roster_index_].duties = duties;
  // Bits are only added here. One that no instance has any longer costs a needless pass over the
  // roster, but no wrong visit.
  state_.all_duties |= duties;
}

void Population::update_index() {
  for (const uint32_t slot : moved_) {
    Instance& instance = at(slot);
    instance.index_is_stale_ = false;
    if (instance.is_active() && instance.shape_ != nullptr) {
      state_.grid.place(slot, instance.kind_, instance.bbox());
    } else {
      state_.grid.remove(slot);
    }
  }
  moved_.clear();
}

void Population::sweep() {
  // Must run before slots are freed, so that destroyed instances leave the grid and no freed slot
  // is still listed as moved.
  update_index();
  if (!state_.has_dead) return;
  state_.has_dead = false;
  uint32_t kept = 0;
  for (uint32_t i = 0; i < state_.roster.size(); ++i) {
    const Entry entry = state_.roster[i];
    Instance& instance = at(entry.slot);
    if (entry.duties == 0 && !instance.is_frozen()) {
      instance = Instance();
      state_.free_slots.push_back(entry.slot);
      continue;
    }
    // Survivors close the gaps in their old order: if the second of three is gone, the third moves
    // from index 2 to 1, and its own index must follow.
    if (kept != i) {
      instance.roster_index_ = kept;
      state_.roster[kept] = entry;
    }
    ++kept;
  }
  state_.roster.resize(kept);
}

void Population::resize_room(Vec2 size) {
  sweep();
  state_.grid = SpatialGrid(size);
  // Handing slots out from the lowest keeps a room's instances in memory in the order in which they are
  // visited.
  ranges::sort(state_.free_slots, std::greater());
  // Built up again below from the instances that are left, which also have to enter the new, empty
  // grid.
  state_.all_duties = 0;
  for_each_alive([this](Instance& instance) {
    instance.mark_moved();
    update_duties(instance);
  });
}

Instance* Population::find(Handle handle) {
  // With one block, slot 40 gives 40 / 32 = 1 and is refused before any block is read.
  if (handle.slot / kBlockSize >= state_.blocks.size()) return nullptr;
  Instance& instance = at(handle.slot);
  return instance.handle_ == handle && instance.life_ != Instance::Life::kGone ? &instance : nullptr;
}

Instance* Population::first(KindId family) {
  Tally& tally = state_.census[family.index];
  if (tally.count == 0) return nullptr;
  if (tally.eldest == kUnknown) {
    const KindSet& members = members_of(family);
    // The roster is in order of creation, so the first match is the eldest. The count above 0
    // means that there is one, and the result is kept for the next call.
    tally.eldest = ranges::find_if(state_.roster, [&](const Entry& entry) {
                     return entry.duties != 0 && members.contains(entry.kind);
                   })->slot;
  }
  return &at(tally.eldest);
}

}  // namespace thistlewick
