/*
 * Answers lookups in a catalogue: names go through hash indexes to 16-bit ids, and rooms through a
 * map keyed by number.
 */
#include "engine/catalogue.h"

#include <atomic>

#include "engine/file_error.h"

namespace thistlewick {

uint16_t Catalogue::look_up(const Index& index, std::string_view name) {
  const auto found = index.find(std::string(name));
  return found != index.end() ? found->second : KindId::kNone;
}

// The count is shared by the whole process, so a catalogue can have empty slots for lists resolved
// only in another one; names() checks for that.
size_t Catalogue::new_names_slot() {
  static std::atomic<size_t> count = 0;
  return count++;
}

const Shape* Catalogue::shape_of(KindId id) const {
  const Kind& traits = kind(id);
  if (traits.shape) return &*traits.shape;
  return traits.sprite ? &sprite(traits.sprite).shape : nullptr;
}

const Room* Catalogue::find_room(int number) const {
  const auto found = rooms_.find(number);
  return found != rooms_.end() ? &found->second : nullptr;
}

const Room* Catalogue::find_room(std::string_view name) const {
  for (const auto& [number, room] : rooms_) {
    if (room.name == name) return &room;
  }
  return nullptr;
}

const Room& Catalogue::add_room(Room room) {
  if (find_room(room.number) != nullptr || find_room(room.name) != nullptr) {
    throw FileError(room.file, "there already is a room " + std::to_string(room.number) + " or " + room.name);
  }
  const int number = room.number;
  // Map nodes never move, so the reference stays good as more rooms are added.
  return rooms_.emplace(number, std::move(room)).first->second;
}

}  // namespace thistlewick
