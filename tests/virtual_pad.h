/*
 * Attaches a virtual joystick to SDL for the lifetime of the object and lets a test work its
 * buttons and its left stick.
 */
#pragma once

#include <SDL.h>

namespace thistlewick {

// A real game controller, as far as SDL and the game can tell.
class VirtualPad {
 public:
  VirtualPad()
      : joystick_(SDL_JoystickOpen(SDL_JoystickAttachVirtual(
            SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0))) {}
  // A copy would detach and close the same joystick a second time.
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  ~VirtualPad() {
    // SDL detaches by device index, which can shift as devices come and go, so the pad is found by
    // its instance id. The handle supplies that id and is therefore closed last.
    for (int index = SDL_NumJoysticks() - 1; index >= 0; --index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick_)) {
        SDL_JoystickDetachVirtual(index);
      }
    }
    SDL_JoystickClose(joystick_);
  }

  void hold(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }
  void let_go(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
  }
  void tilt(Sint16 sideways) { SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, sideways); }

 private:
  SDL_Joystick* joystick_;
};

}  // namespace thistlewick
