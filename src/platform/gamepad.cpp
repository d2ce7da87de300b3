/*
 * Keeps at most one SDL game controller open and turns its events into the game's own. A
 * controller being plugged in or out makes translate look for one to open, and button and axis
 * events count only when they come from the open one. Buttons are looked up in two tables, for pad
 * buttons and for keys, while axes become stick positions or trigger presses.
 */
#include "platform/gamepad.h"

namespace thistlewick {
namespace {

using Type = InputEvent::Type;

// On SDL's scale up to 32767, a trigger counts as pulled from 16384 on.
constexpr double kTriggerPulled = 0.5;

struct ButtonBinding {
  SDL_GameControllerButton from;
  PadButton button;
};
constexpr ButtonBinding kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::kFace1},
    {SDL_CONTROLLER_BUTTON_B, PadButton::kFace2},
    {SDL_CONTROLLER_BUTTON_X, PadButton::kFace3},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::kSelect},
};

// What the game only listens for on the keyboard.
struct KeyBinding {
  SDL_GameControllerButton from;
  int key;
};
constexpr KeyBinding kKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, key::kLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, key::kRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, key::kUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, key::kDown},
    {SDL_CONTROLLER_BUTTON_START, key::kEnter},    {SDL_CONTROLLER_BUTTON_BACK, key::kBack},
};

InputEvent pad_event(PadButton button, bool down) {
  return {.type = down ? Type::kPadDown : Type::kPadUp, .code = static_cast<int>(button)};
}

// A button found in both tables sends two events: BACK gives kSelect and then the key kBack.
void translate_button(int from, bool down, std::vector<InputEvent>& out) {
  for (const ButtonBinding& binding : kButtons) {
    if (binding.from == from) out.push_back(pad_event(binding.button, down));
  }
  for (const KeyBinding& binding : kKeys) {
    if (binding.from == from) {
      out.push_back({.type = down ? Type::kKeyDown : Type::kKeyUp, .code = binding.key});
    }
  }
}

}  // namespace

// Where this fails no gamepad is ever reported, and the other devices still work.
Gamepad::Gamepad() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

Gamepad::~Gamepad() {
  // The controller has to close while its subsystem still runs. Left to the member's own
  // destructor, it would close after SDL_QuitSubSystem.
  pad_.reset();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      connect_first();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (is_ours(event.cdevice.which)) disconnect(out);
      connect_first();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (is_ours(event.cbutton.which)) {
        translate_button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, out);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (is_ours(event.caxis.which)) move_axis(event.caxis, out);
      break;
    default:
      break;
  }
}

void Gamepad::connect_first() {
  // Does nothing while a controller is open. One that fails to open leaves pad_ null, so the next
  // index is tried.
  for (int index = 0; !pad_ && index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index) == SDL_TRUE) pad_.reset(SDL_GameControllerOpen(index));
  }
}

void Gamepad::disconnect(std::vector<InputEvent>& out) {
  pad_.reset();
  // Otherwise the next controller's first movement on one axis would be sent with the old tilt of
  // the other.
  stick_ = {};
  // Whatever was held as the plug came out would stay held for ever.
  out.push_back({.type = Type::kFocusLost});
}

void Gamepad::move_axis(const SDL_ControllerAxisEvent& event, std::vector<InputEvent>& out) {
  // SDL's axes run from -32768 to 32767, so full tilt one way would come out just past -1 without
  // the limit.
  const double tilt = std::max(event.value / double{SDL_JOYSTICK_AXIS_MAX}, -1.0);
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
      (event.axis == SDL_CONTROLLER_AXIS_LEFTX ? stick_.x : stick_.y) = tilt;
      // SDL reports one axis at a time, so stick_ remembers the other and each event carries the
      // whole position.
      out.push_back({.type = Type::kPadStick, .at = stick_});
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // Sent on each report of the axis, so a slow pull can repeat kPadUp before kPadDown comes.
      out.push_back(pad_event(PadButton::kLeftTrigger, tilt > kTriggerPulled));
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      out.push_back(pad_event(PadButton::kRightTrigger, tilt > kTriggerPulled));
      break;
    default:
      break;
  }
}

// Button, axis and removal events carry an instance id, which is not the device index that
// connect_first opens by.
bool Gamepad::is_ours(SDL_JoystickID id) const {
  return pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_.get())) == id;
}

}  // namespace thistlewick
