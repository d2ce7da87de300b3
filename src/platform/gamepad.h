#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/input.h"

namespace thistlewick {

// The gamepad that was connected first. When it is unplugged, the next takes over.
class Gamepad {
 public:
  Gamepad();
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  // Ignores events that are not a gamepad's.
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  void connect_first();
  void disconnect(std::vector<InputEvent>& out);
  void move_axis(const SDL_ControllerAxisEvent& event, std::vector<InputEvent>& out);
  bool is_ours(SDL_JoystickID id) const;

  std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> pad_ = {nullptr,
                                                                                  SDL_GameControllerClose};
  Vec2 stick_;
};

}  // namespace thistlewick
