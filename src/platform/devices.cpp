/*
 * Empties SDL's event queue into the input events that the game understands. poll hands each SDL
 * event to translate, which deals with keys, focus, lost pictures and quitting itself, and offers
 * the rest to pointer_event and then to the gamepad, if one is listened for. Pointer positions
 * depend on the window's size, so poll needs the current one. A request to quit makes no input
 * event: it sets a flag that stays set.
 */
#include "platform/devices.h"

#include "engine/ranges.h"
#include "platform/window.h"

namespace thistlewick {
namespace {

using Type = InputEvent::Type;

// Cannot clash with a real finger, whose number is masked below to zero or more.
constexpr int kMouseFinger = -1;

struct KeyBinding {
  SDL_Keycode from;
  int key;
};
// Only the keys that the ranges in key_of leave out. Several may share one game key, as both Enter
// keys do.
constexpr KeyBinding kKeys[] = {
    {SDLK_LEFT, key::kLeft},
    {SDLK_RIGHT, key::kRight},
    {SDLK_UP, key::kUp},
    {SDLK_DOWN, key::kDown},
    {SDLK_SPACE, key::kSpace},
    {SDLK_RETURN, key::kEnter},
    {SDLK_KP_ENTER, key::kEnter},
    {SDLK_ESCAPE, key::kEscape},
    {SDLK_BACKSPACE, key::kBack},
    {SDLK_AC_BACK, key::kBack},
    {SDLK_KP_0, key::numpad(0)},
    {SDLK_KP_MULTIPLY, key::kNumpadTimes},
    {SDLK_KP_PLUS, key::kNumpadPlus},
    {SDLK_KP_MINUS, key::kNumpadMinus},
    {SDLK_KP_PERIOD, key::kNumpadPoint},
    {SDLK_KP_DIVIDE, key::kNumpadDivide},
};

std::optional<int> key_of(SDL_Keycode code) {
  // SDL names letters by their small ASCII codes and the game by capitals: 'c' is 2 past 'a', and
  // gives 'C'.
  if (code >= SDLK_a && code <= SDLK_z) return 'A' + (code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return code;
  // SDL numbers keypad 1 to 9 in a row and puts 0 after 9, so 0 is in the table instead.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return key::numpad(1 + code - SDLK_KP_1);
  const auto* binding = ranges::find(kKeys, code, &KeyBinding::from);
  return binding != std::end(kKeys) ? std::optional(binding->key) : std::nullopt;
}

// Moves the origin to the picture's corner, then scales both axes by the width. With the picture
// half as wide as kScreen, a point 10 pixels in from its left edge lands at 20. Nothing is
// clamped, so a point left of the picture has a negative x.
InputEvent touch(Type type, int finger, Vec2 in_window, Vec2 window_size) {
  const Box picture = letterbox(window_size);
  return {type, finger, (in_window - picture.top_left()) * (kScreen.width() / picture.width())};
}

// SDL also reports the first finger as a mouse, and can report the mouse as a finger. Each counts once.
std::optional<InputEvent> pointer_event(const SDL_Event& event, Vec2 window_size) {
  const auto mouse = [&](Type type, const auto& report) -> std::optional<InputEvent> {
    if (report.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return touch(type, kMouseFinger, {static_cast<double>(report.x), static_cast<double>(report.y)},
                 window_size);
  };
  const auto finger = [&](Type type) -> std::optional<InputEvent> {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL's finger numbers have 64 bits. Keeping the low 31 makes one that fits an int and is
    // never negative. Positions come as fractions of the window: 0.5 across 800 pixels is 400.
    return touch(type, static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
                 Vec2{event.tfinger.x, event.tfinger.y} * window_size, window_size);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::kTouchDown : Type::kTouchUp, event.button);
    case SDL_MOUSEMOTION:
      return mouse(Type::kTouchMove, event.motion);
    case SDL_MOUSEWHEEL:
      return InputEvent{Type::kWheel, event.wheel.y};
    case SDL_FINGERDOWN:
      return finger(Type::kTouchDown);
    case SDL_FINGERMOTION:
      return finger(Type::kTouchMove);
    case SDL_FINGERUP:
      return finger(Type::kTouchUp);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<InputEvent> Devices::poll(Vec2 window_size) {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) translate(event, window_size, events);
  return events;
}

void Devices::translate(const SDL_Event& event, Vec2 window_size, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
      asked_to_quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its key-down event. Only the first counts, so one press gives one
      // kKeyDown.
      if (const std::optional<int> key = key_of(event.key.keysym.sym); key && event.key.repeat == 0) {
        out.push_back({event.type == SDL_KEYDOWN ? Type::kKeyDown : Type::kKeyUp, *key});
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({Type::kFocusLost});
      break;
    case SDL_RENDER_DEVICE_RESET:
      out.push_back({Type::kPicturesLost});
      break;
    default:
      if (const std::optional<InputEvent> pointer = pointer_event(event, window_size)) {
        out.push_back(*pointer);
      }
      if (gamepad_) gamepad_->translate(event, out);
  }
}

}  // namespace thistlewick
