/*
 * Moves the game from room to room and changes the instances in it, and answers questions about
 * paths, virtual keys, the view and snapshots. Asking for a room only notes the wish in
 * next_room_; enter_room does the work, and start calls it for the first room. room_ is null until
 * then, so whatever reads it needs start first. Events reach an instance through raise, which
 * looks up the handler of the kind it has at that moment.
 */
#include "engine/world.h"

#include <utility>

namespace thistlewick {

// Members are initialised in the order of their declaration, so catalogue_ must stay declared
// before population_, which is built from it. The inverted seed gives looks_random a stream of its
// own; play_random gets its seed on entering a room.
World::World(std::shared_ptr<const Catalogue> catalogue, Services machine, uint64_t seed)
    : services(std::move(machine)),
      looks_random(~seed),
      catalogue_(std::move(catalogue)),
      population_(*catalogue_),
      seed_(seed) {}

void World::raise(Event event, Instance& instance) {
  if (const Handler& handler = kind_of(instance).handler(event)) handler(*this, instance);
}

void World::start(int room) { enter_room({room, Arrival::kEnter}); }

// The room is looked up before anything changes, so an unknown number throws and leaves the world
// as it was.
void World::enter_room(RoomChange change) {
  const Room* room = catalogue_->find_room(change.number);
  if (room == nullptr) throw std::runtime_error("there is no room " + std::to_string(change.number));
  room_ = room;

  if (change.arrival == Arrival::kNewGame) stop_all_sounds();
  // Visits frozen instances too, and these go even if their kind outlives the room.
  population_.for_each_alive([&](Instance& instance) {
    const bool stays = instance.is_active() && kind_of(instance).outlives_room;
    if (!stays || change.arrival == Arrival::kNewGame) destroy(instance);
  });
  population_.resize_room(room->size);
  // Must follow the destruction above, so that the keys of owners just destroyed go with them.
  std::erase_if(virtual_keys_, [this](const VirtualKey& key) { return find(key.owner) == nullptr; });
  particles = {};
  view = kScreen;
  layer_x = {};
  frame_rate = kDefaultFrameRate;
  restarts_ = change.arrival == Arrival::kRestart ? restarts_ + 1 : 0;
  // The same seed, room and number of restarts in a row give the same stream. Room 3 on its second
  // restart mixes in 3 in the upper 32 bits and 2 in the lower, so each retry plays differently
  // yet can be repeated.
  play_random = Random(Random(seed_).next() ^ static_cast<uint64_t>(room->number) << 32U ^
                       static_cast<uint64_t>(restarts_));

  // All stand in place before the first creation step runs, so that each can look at the others.
  std::vector<Instance*> placed;
  for (const Placement& placement : room->placements) {
    Instance& instance = population_.add(placement.kind, placement.pose.position);
    instance.pose_ = placement.pose;
    // The index into the room's placements, which placed_number uses to find the properties again.
    instance.placement_ = static_cast<int>(placed.size());
    placed.push_back(&instance);
  }
  for (Instance* instance : placed) {
    // An earlier creation step may have destroyed this one already.
    if (instance->life_ != Instance::Life::kGone) raise(Event::kCreate, *instance);
  }
  if (room->creation_code) room->creation_code(*this);
  run_phase(Event::kRoomStart);
}

void World::go_to_next_room() {
  // With rooms 1, 3 and 7, this leads from 3 to 7, and from 7, where nothing lies above, round to
  // 1.
  const auto next = catalogue_->rooms().upper_bound(room_->number);
  go_to_room((next != catalogue_->rooms().end() ? next : catalogue_->rooms().begin())->first);
}

void World::go_to_previous_room() {
  const auto here = catalogue_->rooms().find(room_->number);
  // The lowest room steps back from the end of the map instead, which gives the highest.
  go_to_room(std::prev(here != catalogue_->rooms().begin() ? here : catalogue_->rooms().end())->first);
}

// The comparisons are strict, so a box that just touches the edge is still inside.
bool World::is_outside_room(const Instance& instance) const {
  const Box box = instance.bbox();
  return box.right < 0 || box.left > room_->size.x || box.bottom < 0 || box.top > room_->size.y;
}

// The creation step has run by the time this returns, so the instance may already be destroyed or
// of another kind.
Instance& World::create(KindId kind, Vec2 at) {
  Instance& instance = population_.add(kind, at);
  raise(Event::kCreate, instance);
  return instance;
}

void World::change_kind(Instance& instance, KindId kind) {
  change_kind_without_create(instance, kind);
  if (instance.life_ != Instance::Life::kGone) raise(Event::kCreate, instance);
}

void World::change_kind_without_create(Instance& instance, KindId kind) {
  if (instance.life_ != Instance::Life::kGone) population_.change_kind(instance, kind);
}

Instance* World::find(Handle handle) {
  Instance* instance = population_.find(handle);
  return instance != nullptr && instance->is_active() ? instance : nullptr;
}

void World::destroy_all(KindId family) {
  for_each(family, [this](Instance& instance) { destroy(instance); });
}

void World::freeze(KindId family) {
  for_each(family, [this](Instance& instance) { population_.freeze(instance); });
}

void World::unfreeze(KindId family) {
  // Walks through all that are alive and tests the family itself, since the walk by family leaves
  // out the frozen.
  population_.for_each_alive([&](Instance& instance) {
    if (instance.is_a(family)) population_.unfreeze(instance);
  });
}

void World::freeze_all_but(const Instance& spared) {
  for_each([&](Instance& instance) {
    if (&instance != &spared) population_.freeze(instance);
  });
}

void World::unfreeze_all() {
  population_.for_each_alive([this](Instance& instance) { population_.unfreeze(instance); });
}

double World::placed_number(const Instance& instance, std::string_view property, double otherwise) const {
  if (instance.placement() < 0) return otherwise;
  // The index belongs to the room that placed the instance, so ask only while that room is the
  // current one.
  const auto& numbers = room_->placements.at(static_cast<size_t>(instance.placement())).numbers;
  const auto found = numbers.find(property);
  return found != numbers.end() ? found->second : otherwise;
}

void World::add_virtual_key(const Instance& owner, const Box& area, int key) {
  virtual_keys_.push_back({owner.handle(), area, key});
}

std::vector<VirtualKey> World::live_virtual_keys() {
  // Keys of destroyed owners go for good. Those of frozen owners are dropped only from the copy,
  // so they work again after unfreezing.
  std::erase_if(virtual_keys_,
                [this](const VirtualKey& key) { return population_.find(key.owner) == nullptr; });
  std::vector<VirtualKey> live = virtual_keys_;
  std::erase_if(live, [this](const VirtualKey& key) { return find(key.owner) == nullptr; });
  return live;
}

std::vector<TapTarget> World::tap_targets() {
  std::vector<TapTarget> targets;
  for (const VirtualKey& key : live_virtual_keys()) {
    targets.push_back({key.area.clipped_to(kScreen), key.key});
  }
  for_each([&](const Instance& instance) {
    constexpr Duties kPointer =
        duty::of(Event::kPointerPress) | duty::of(Event::kPointerHold) | duty::of(Event::kTap);
    // Instances stand in room coordinates and targets on the GUI layer: with the view's corner at
    // x 300, a box at 350 lands at 50.
    const Box area = instance.bbox().moved(-view.top_left()).clipped_to(kScreen);
    if ((kind_of(instance).duties & kPointer) != 0 && !area.is_empty()) targets.push_back({area, 0});
  });
  return targets;
}

void World::move_into_contact(Instance& self, double direction, int most, KindId family) {
  if (touching(self, family) != nullptr) return;
  const Vec2 step = heading(direction);
  for (int moved = 0; moved < most && touching(self, family, step) == nullptr; ++moved) self.move_by(step);
}

// A negative speed starts from the far end, at progress 1. The offset of a relative path can be
// worked out only once progress is set; it shifts the course so that its starting point falls
// where the instance stands.
void World::start_path(Instance& instance, PathId path, double speed, PathEnd at_end, PathPlace place) const {
  const Path& course = this->path(path);
  instance.path = {.path = path, .at_end = at_end, .speed = speed, .progress = speed < 0 ? 1.0 : 0.0};
  if (place == PathPlace::kRelative) {
    instance.path.offset = instance.position() - instance.path.position(course);
  }
  instance.move_to(instance.path.position(course));
}

const Path& World::path(PathId id) const {
  const auto edited = edited_paths_.find(id.index);
  return edited != edited_paths_.end() ? edited->second : catalogue_->path(id);
}

Path& World::edit_path(PathId id) {
  // Copies the catalogue's path on the first edit only, so later edits build on earlier ones and
  // the shared catalogue stays untouched.
  return edited_paths_.try_emplace(id.index, catalogue_->path(id)).first->second;
}

void World::move_view_to(Vec2 corner) {
  // The lower limit is applied last: in a room 200 narrower than the screen the upper limit is
  // -200, and the view stays at 0.
  view = Box::sized(std::max(std::min(corner.x, room_->size.x - kScreen.width()), 0.0),
                    std::max(std::min(corner.y, room_->size.y - kScreen.height()), 0.0), kScreen.width(),
                    kScreen.height());
}

Snapshot World::take_snapshot() const {
  auto picture = std::make_shared<DrawList>(picture_);
  // The GUI commands come after the room's, so cutting the copy short removes just them.
  picture->commands.resize(room_commands_);
  return {std::move(picture), picture_losses_};
}

}  // namespace thistlewick
