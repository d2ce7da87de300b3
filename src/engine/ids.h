#pragma once

#include <cstdint>

namespace thistlewick {

// A name that has been looked up in the catalogue. A default one names nothing.
template <class Tag>
struct Id {
  static constexpr uint16_t kNone = 0xffff;
  uint16_t index = kNone;

  constexpr explicit operator bool() const { return index != kNone; }
  friend constexpr bool operator==(Id, Id) = default;
};

using KindId = Id<struct KindTag>;
using SpriteId = Id<struct SpriteTag>;
using SoundId = Id<struct SoundTag>;
using PathId = Id<struct PathTag>;

// How one instance remembers another. It goes stale safely, and means the same in a copy of the world.
struct Handle {
  uint32_t slot = 0;
  uint32_t id = 0;  // counts up from 1 in order of creation

  friend constexpr bool operator==(Handle, Handle) = default;
};

}  // namespace thistlewick
