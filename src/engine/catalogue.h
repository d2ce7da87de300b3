#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/fields.h"
#include "engine/kind.h"
#include "engine/path.h"
#include "engine/room.h"
#include "engine/sprite.h"

namespace thistlewick {

struct Sound {
  std::string name;
  std::string file;
  bool is_music = false;
};

// Everything about the game that never changes. CatalogueBuilder makes one, and worlds share it.
class Catalogue {
 public:
  const Kind& kind(KindId id) const { return kinds_[id.index]; }
  const Sprite& sprite(SpriteId id) const { return art_.sprites[id.index]; }
  const Sound& sound(SoundId id) const { return sounds_[id.index]; }
  const Path& path(PathId id) const { return paths_[id.index]; }

  std::span<const Kind> kinds() const { return kinds_; }
  std::span<const Sprite> sprites() const { return art_.sprites; }
  std::span<const Page> pages() const { return art_.pages; }
  std::span<const Sound> sounds() const { return sounds_; }

  // For start-up, tools and tests. They give an id that names nothing if there is no such thing.
  KindId find_kind(std::string_view name) const { return {look_up(kind_index_, name)}; }
  SpriteId find_sprite(std::string_view name) const { return {look_up(sprite_index_, name)}; }
  SoundId find_sound(std::string_view name) const { return {look_up(sound_index_, name)}; }

  // The shape that a new instance of the kind has, if any.
  const Shape* shape_of(KindId id) const;

  const std::map<int, Room>& rooms() const { return rooms_; }
  const Room* find_room(int number) const;
  const Room* find_room(std::string_view name) const;
  // Its number and its name must be new.
  const Room& add_room(Room room);

  // See CatalogueBuilder::resolve.
  template <class Names>
  const Names& names() const {
    const size_t slot = names_slot<Names>();
    if (slot >= names_.size() || !names_[slot]) throw std::logic_error("a list of names was never resolved");
    return *static_cast<const Names*>(names_[slot].get());
  }

 private:
  friend class CatalogueBuilder;
  friend class KindBuilder;
  using Index = std::unordered_map<std::string, uint16_t>;

  static uint16_t look_up(const Index& index, std::string_view name);
  static size_t new_names_slot();
  template <class Names>
  static size_t names_slot() {
    static const size_t slot = new_names_slot();
    return slot;
  }

  std::vector<Kind> kinds_;
  SpriteList art_;
  std::vector<Sound> sounds_;
  std::vector<Path> paths_;
  std::map<int, Room> rooms_;
  Index kind_index_;
  Index sprite_index_;
  Index sound_index_;
  Index path_index_;
  std::vector<std::shared_ptr<const void>> names_;
};

}  // namespace thistlewick
