#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/ids.h"

namespace thistlewick {

// Letters and digits have the codes of their capitals: 'P', 'R'.
namespace key {
inline constexpr int kBack = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
constexpr int numpad(int digit) { return 96 + digit; }
inline constexpr int kNumpadTimes = 106;
inline constexpr int kNumpadPlus = 107;
inline constexpr int kNumpadMinus = 109;
inline constexpr int kNumpadPoint = 110;
inline constexpr int kNumpadDivide = 111;
inline constexpr int kCount = 256;
}  // namespace key

enum class PadButton { kFace1, kFace2, kFace3, kSelect, kLeftTrigger, kRightTrigger, kCount };

// Something that happened outside the game since the last frame. Places are on the GUI layer.
struct InputEvent {
  enum class Type {
    kKeyDown,       // code: the key
    kKeyUp,         //
    kTouchDown,     // code: any number that tells this finger from the others. The mouse is a finger.
    kTouchMove,     // also of a mouse whose button is up
    kTouchUp,       //
    kPadDown,       // code: a PadButton
    kPadUp,         //
    kPadStick,      // at: the left stick, from -1 to 1 each way
    kWheel,         // code: notches turned up
    kFocusLost,     // lets go of everything, without anything counting as released
    kPicturesLost,  // the platform has thrown the off-screen images away
  };

  Type type = Type::kKeyDown;
  int code = 0;
  Vec2 at;
};

// A rectangle of the GUI layer that is a key while it is touched.
struct VirtualKey {
  Handle owner;
  Box area;
  int key = 0;
};

// The state of the keys, the touches and the gamepad in one frame.
class Input {
 public:
  static constexpr int kMostTouches = 10;

  // `keys` are the virtual keys whose owners are active.
  void sample(std::span<const InputEvent> events, std::span<const VirtualKey> keys);

  bool held(int key) const { return down_[index(key)] || pressed(key); }
  bool pressed(int key) const { return pressed_[index(key)]; }
  bool released(int key) const { return released_[index(key)]; }
  bool any_key_changed() const { return pressed_.any() || released_.any(); }
  // Holds a key down until its next release by any means.
  void press(int key);

  bool held(PadButton button) const { return pad_down_[index(button)] || pressed(button); }
  bool pressed(PadButton button) const { return pad_pressed_[index(button)]; }
  Vec2 stick() const { return stick_; }

  // Touches are numbered from 0; a new one takes the lowest free number.
  std::optional<Vec2> touch(int number) const;
  // Where the mouse or the latest finger was last seen.
  Vec2 pointer() const { return pointer_; }
  int wheel() const { return wheel_; }

  // Of the touches that did not begin on a virtual key: those that began, are down, and ended in this frame.
  const std::vector<Vec2>& presses() const { return presses_; }
  const std::vector<Vec2>& holds() const { return holds_; }
  const std::vector<Vec2>& taps() const { return taps_; }

 private:
  using Keys = std::bitset<key::kCount>;
  using PadButtons = std::bitset<static_cast<size_t>(PadButton::kCount)>;

  struct Finger {
    int id = 0;
    Vec2 at;
    std::vector<VirtualKey> keys;  // that it began on
  };

  template <class Code>
  static size_t index(Code code) {
    return static_cast<size_t>(code);
  }

  void handle(const InputEvent& event, std::span<const VirtualKey> keys);
  void begin_touch(const InputEvent& event, std::span<const VirtualKey> keys);
  void end_touch(std::optional<Finger>& finger, std::span<const VirtualKey> keys);
  std::optional<Finger>* finger_called(int id);
  void update_key(int key, bool announce_release);

  Keys keyboard_;
  Keys forced_;
  Keys down_;
  Keys pressed_;
  Keys released_;
  PadButtons pad_down_;
  PadButtons pad_pressed_;
  Vec2 stick_;
  std::array<std::optional<Finger>, kMostTouches> fingers_;
  Vec2 pointer_;
  int wheel_ = 0;
  std::vector<Vec2> presses_;
  std::vector<Vec2> holds_;
  std::vector<Vec2> taps_;
};

}  // namespace thistlewick
