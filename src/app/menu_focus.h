#pragma once

#include <optional>
#include <vector>

#include "engine/world.h"

namespace thistlewick {

// The touch buttons stay on the screen under pages and overlays, whose own buttons are numeric-pad keys.
bool is_touch_button(const TapTarget& target);

// Menus, overlays and message pages are worked by taps. For players without a pointer, a highlight moves
// between the things that can be tapped, and Enter, space or the pad's first button taps where it stands.
class MenuFocus {
 public:
  // A player whom an overlay or a page surprises is still running and jumping. Those keys choose nothing
  // for this long, nor until they have been left alone for a moment.
  static constexpr int kSurpriseFrames = 22;
  static constexpr int kCalmFrames = 11;

  // Call before each frame. While something can be tapped, it replaces the presses that choose by taps.
  void steer(World& world, std::vector<InputEvent>& events);

  // Nothing while the player uses a pointer.
  std::optional<Box> highlight() const;
  void draw(Canvas& canvas) const;

 private:
  void follow_targets(int room, std::vector<TapTarget> targets);
  std::optional<Vec2> direction_asked(const InputEvent& event);
  bool is_ready(const InputEvent& press, bool moves);
  void move(Vec2 direction);
  const TapTarget& focus() const;

  int room_ = 0;
  std::vector<TapTarget> targets_;
  std::optional<TapTarget> picked_;  // nothing until the player has moved the highlight or tapped with it
  int deaf_frames_ = 0;
  int frames_shown_ = 0;
  bool uses_pointer_ = false;
  bool stick_is_tilted_ = false;
};

}  // namespace thistlewick
