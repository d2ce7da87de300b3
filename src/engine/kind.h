#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids.h"
#include "engine/shape.h"

namespace thistlewick {

class Canvas;
class Instance;
class World;

using Handler = std::function<void(World&, Instance& self)>;
using TouchHandler = std::function<void(World&, Instance& self, Instance& other)>;
using DrawHandler = std::function<void(World&, Instance& self, Canvas&)>;

inline constexpr int kAlarmCount = 4;

enum class Event {
  kCreate,
  kRoomStart,
  kBeginStep,
  kPointerPress,
  kPointerHold,
  kTap,
  kStep,
  kPathEnd,
  kOutsideRoom,
  kEndStep,
  kAnimationEnd,
  kCount,
};

// The phases of a frame in which an instance has something to do, as bits: one for each Event, and these.
using Duties = uint32_t;
namespace duty {
constexpr Duties of(Event event) { return 1U << static_cast<unsigned>(event); }
inline constexpr Duties kExists = of(Event::kCount);
inline constexpr Duties kCountAlarms = kExists << 1U;
inline constexpr Duties kReadKeys = kExists << 2U;
inline constexpr Duties kTouch = kExists << 3U;
inline constexpr Duties kDraw = kExists << 4U;
inline constexpr Duties kDrawGui = kExists << 5U;
inline constexpr Duties kAnimate = kExists << 6U;
}  // namespace duty

class KindSet {
 public:
  bool contains(KindId kind) const {
    const size_t word = kind.index / kBits;
    return word < words_.size() && (words_[word] >> (kind.index % kBits) & 1U) != 0;
  }
  void add(KindId kind) {
    words_.resize(std::max<size_t>(words_.size(), kind.index / kBits + 1));
    words_[kind.index / kBits] |= uint64_t{1} << (kind.index % kBits);
  }
  void add(const KindSet& other) {
    words_.resize(std::max(words_.size(), other.words_.size()));
    for (size_t i = 0; i < other.words_.size(); ++i) words_[i] |= other.words_[i];
  }

 private:
  static constexpr size_t kBits = 64;
  std::vector<uint64_t> words_;
};

struct KeyHandler {
  int key;
  bool on_release;
  Handler run;
};

struct Touch {
  std::vector<KindId> partners;
  TouchHandler run;
  KindSet members;  // the partners and all that count as one of them
};

// What a sort of thing looks like and does. In a finished catalogue it also holds what it inherits.
struct Kind {
  std::string name;
  KindId parent;
  std::vector<KindId> roles;
  SpriteId sprite;
  std::vector<SpriteId> later_art;
  std::vector<KindId> offspring;
  std::optional<Shape> shape;  // instead of its sprite's
  int depth = 0;               // higher is drawn earlier, and so further back
  bool keeps_depth = false;    // an instance that changes into it keeps the depth that it had
  bool visible = true;
  bool outlives_room = false;
  std::vector<std::string> properties;  // that a room may give it, for its creation step to read

  std::array<Handler, static_cast<size_t>(Event::kCount)> handlers;
  std::array<Handler, kAlarmCount> alarms;
  std::vector<KeyHandler> keys;
  std::vector<Touch> touches;
  DrawHandler draw;
  DrawHandler draw_gui;

  // Worked out when the catalogue is finished.
  std::vector<KindId> counts_as;  // itself, its ancestors and the roles of them all
  KindSet members;                // every kind that counts as this one
  KindSet touch_partners;
  Duties duties = duty::kExists;

  const Handler& handler(Event event) const { return handlers[static_cast<size_t>(event)]; }
};

}  // namespace thistlewick
