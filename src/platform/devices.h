#pragma once

#include <optional>

#include "platform/gamepad.h"

namespace thistlewick {

// The keyboard, the mouse, the touch screen and the gamepad, as the events that the world takes.
class Devices {
 public:
  void listen_for_gamepads() { gamepad_.emplace(); }
  // All that has happened since the last call.
  std::vector<InputEvent> poll(Vec2 window_size);
  bool asked_to_quit() const { return asked_to_quit_; }

 private:
  void translate(const SDL_Event& event, Vec2 window_size, std::vector<InputEvent>& out);

  std::optional<Gamepad> gamepad_;
  bool asked_to_quit_ = false;
};

}  // namespace thistlewick
