/*
 * Turns a frame's events into state that can be queried. sample clears what lasts one frame,
 * applies the events in order, and then lists the holds. A key can be down through the keyboard, a
 * forced press or a finger on a virtual key; update_key merges the three into down_ and notes the
 * changes, so it must follow any change to one of them.
 */
#include "engine/input.h"

#include <utility>

#include "engine/ranges.h"

namespace thistlewick {

void Input::sample(std::span<const InputEvent> events, std::span<const VirtualKey> keys) {
  pressed_.reset();
  released_.reset();
  pad_pressed_.reset();
  wheel_ = 0;
  presses_.clear();
  taps_.clear();
  for (const InputEvent& event : events) handle(event, keys);

  // Starting from the presses lets a finger that came down and lifted within this frame count as
  // held once. The list holds places to test, not a count of fingers.
  holds_ = presses_;
  for (const std::optional<Finger>& finger : fingers_) {
    if (finger && finger->keys.empty()) holds_.push_back(finger->at);
  }
}

void Input::handle(const InputEvent& event, std::span<const VirtualKey> keys) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::kKeyDown:
    case Type::kKeyUp:
      // A negative code turns into a huge size_t, so this one test rejects it too.
      if (index(event.code) >= keyboard_.size()) break;
      keyboard_[index(event.code)] = event.type == Type::kKeyDown;
      forced_[index(event.code)] = false;
      update_key(event.code, true);
      break;
    case Type::kTouchDown:
      pointer_ = event.at;
      begin_touch(event, keys);
      break;
    case Type::kTouchMove:
    case Type::kTouchUp:
      pointer_ = event.at;
      if (std::optional<Finger>* finger = finger_called(event.code)) {
        (*finger)->at = event.at;
        if (event.type == Type::kTouchUp) end_touch(*finger, keys);
      }
      break;
    case Type::kPadDown:
    case Type::kPadUp:
      if (index(event.code) >= pad_down_.size()) break;
      if (event.type == Type::kPadDown && !pad_down_[index(event.code)]) pad_pressed_.set(index(event.code));
      pad_down_[index(event.code)] = event.type == Type::kPadDown;
      break;
    case Type::kPadStick:
      stick_ = event.at;
      break;
    case Type::kWheel:
      wheel_ += event.code;
      break;
    // Events later in the same frame start from a blank state, and a finger that is still down is
    // ignored until it touches down again.
    case Type::kFocusLost:
      *this = Input();
      break;
    case Type::kPicturesLost:
      break;
  }
}

std::optional<Input::Finger>* Input::finger_called(int id) {
  for (std::optional<Finger>& finger : fingers_) {
    if (finger && finger->id == id) return &finger;
  }
  return nullptr;
}

void Input::begin_touch(const InputEvent& event, std::span<const VirtualKey> keys) {
  auto* const free = ranges::find_if(fingers_, [](const std::optional<Finger>& finger) { return !finger; });
  if (free == fingers_.end() || finger_called(event.code) != nullptr) return;
  Finger& finger = free->emplace(Finger{.id = event.code, .at = event.at});
  for (const VirtualKey& key : keys) {
    if (!key.area.contains(event.at)) continue;
    // Stored before update_key, which looks for the key among those of the fingers.
    finger.keys.push_back(key);
    update_key(key.key, true);
  }
  if (finger.keys.empty()) presses_.push_back(event.at);
}

// The key of an owner that has since gone or frozen comes up in silence, so that it cannot act in a later
// screen.
void Input::end_touch(std::optional<Finger>& finger, std::span<const VirtualKey> keys) {
  // The slot is emptied first, so that update_key no longer counts this finger. A key that the
  // keyboard or another finger also holds stays down.
  const Finger lifted = *std::exchange(finger, std::nullopt);
  if (lifted.keys.empty()) taps_.push_back(lifted.at);
  for (const VirtualKey& key : lifted.keys) {
    forced_[index(key.key)] = false;
    update_key(key.key, ranges::find(keys, key.owner, &VirtualKey::owner) != keys.end());
  }
}

void Input::update_key(int key, bool announce_release) {
  const auto holds_it = [key](const std::optional<Finger>& finger) {
    return finger && ranges::find(finger->keys, key, &VirtualKey::key) != finger->keys.end();
  };
  const size_t bit = index(key);
  const bool down = keyboard_[bit] || forced_[bit] || ranges::any_of(fingers_, holds_it);
  // Only a change of the merged state counts: pressing a key that a finger already holds is no new
  // press.
  if (down && !down_[bit]) pressed_.set(bit);
  if (!down && down_[bit] && announce_release) released_.set(bit);
  down_[bit] = down;
}

void Input::press(int key) {
  forced_.set(index(key));
  update_key(key, true);
}

std::optional<Vec2> Input::touch(int number) const {
  const std::optional<Finger>& finger = fingers_.at(index(number));
  return finger ? std::optional(finger->at) : std::nullopt;
}

}  // namespace thistlewick
