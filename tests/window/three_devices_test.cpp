// The same short level in the real window, played through SDL with each of the three devices.

#include "app/game.h"
#include "app/game_window.h"
#include "rig.h"
#include "virtual_pad.h"

namespace thistlewick {
namespace {

enum class Device { kKeyboard, kGamepad, kTouchScreen };

// One action as each device gives it. set() reads only the member that belongs to the device under
// test.
struct Control {
  SDL_Keycode key;
  SDL_GameControllerButton button;
  Vec2 on_screen;
};
constexpr Control kGoLeft = {SDLK_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, {126, 619}};
constexpr Control kGoRight = {SDLK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {358, 619}};
constexpr Control kGoDown = {SDLK_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN};
constexpr Control kJump = {SDLK_UP, SDL_CONTROLLER_BUTTON_A, {1157, 619}};
constexpr Control kCast = {SDLK_SPACE, SDL_CONTROLLER_BUTTON_X, {953, 619}};
constexpr Control kPause = {SDLK_RETURN, SDL_CONTROLLER_BUTTON_START, {1200, 50}};
// Shares its key with kJump but not its button. Like kGoDown it has no place on the screen, so
// neither may be used with touch.
constexpr Control kGoUp = {SDLK_UP, SDL_CONTROLLER_BUTTON_DPAD_UP};
// Keys and buttons confirm whatever is highlighted; the place matters to touch alone.
constexpr Control choose_at(Vec2 place) { return {SDLK_RETURN, SDL_CONTROLLER_BUTTON_A, place}; }

constexpr double kWallTop = 240;
constexpr double kCheckpointX = 500;

class InTheWindow : public testing::TestWithParam<Device> {
 protected:
  InTheWindow() {
    // Without this hint SDL drops joystick events while the window does not have the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    rig.state().locks.fill(0);
    play(3);
  }

  void play(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) window.play_frame(rig.world);
  }

  void set(const Control& control, bool down) {
    SDL_Event event{};
    switch (GetParam()) {
      case Device::kGamepad:
        // The pad's state is set on the virtual joystick itself, so there is no event to push and
        // the function returns early.
        return down ? pad.hold(control.button) : pad.let_go(control.button);
      case Device::kKeyboard:
        event.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.sym = control.key}};
        break;
      case Device::kTouchScreen:
        // The key code doubles as the finger's id, which keeps two fingers apart when right and
        // jump are held together. SDL wants positions as fractions of the window, hence the
        // divisions.
        event.tfinger = {.type = down ? SDL_FINGERDOWN : SDL_FINGERUP,
                         .touchId = 1,
                         .fingerId = control.key,
                         .x = static_cast<float>(control.on_screen.x / kScreen.width()),
                         .y = static_cast<float>(control.on_screen.y / kScreen.height())};
    }
    SDL_PushEvent(&event);
  }

  // The control is down for one frame, so a press with 16 frames after it takes 17 in all.
  void press(const Control& control, int frames_after = 1) {
    set(control, true);
    play();
    set(control, false);
    play(frames_after);
  }

  // The cards stand in two columns of three. Without a pointer the highlight is walked there from the last
  // card.
  void choose_spell(int spell) {
    // Spell 4 gives column 1 and row 1: one step left and one up, or a touch at 802,352.
    const int column = spell / 3;
    const int row = spell % 3;
    press(kPause, MenuFocus::kSurpriseFrames + 2);
    if (GetParam() != Device::kTouchScreen) {
      for (int step = 0; step < 2 - column; ++step) press(kGoLeft);
      for (int step = 0; step < 2 - row; ++step) press(kGoUp);
    }
    press(choose_at({450.0 + 352 * column, 176.0 + 176 * row}));
  }

  Rig rig{{floor_piece(),
           witch_at(100),
           {"checkpoint_o", kCheckpointX, kStandingY - 150},
           {"wall", 1200, kWallTop, 400, kFloorY - kWallTop},
           {"ledge", 0, kFloorY - 160, 300, 24}},
          {.is_level = true}};
  GameWindow window{*game_catalogue(), find_assets()};
  VirtualPad pad;
};

TEST_P(InTheWindow, SheJumpsClimbsCastsDiesAndComesBack) {
  press(kJump, 16);
  // The second press comes while she is still in the air from the first.
  press(kJump, 30);
  EXPECT_EQ(rig.witch().y(), kStandingY - 160) << "only a double jump reaches the ledge";
  // A touch screen has no button for going down.
  if (GetParam() != Device::kTouchScreen) {
    set(kGoDown, true);
    // With down held, the jump takes her through the ledge and back to the floor.
    press(kJump, 30);
    set(kGoDown, false);
    EXPECT_EQ(rig.witch().y(), kStandingY);
  }

  set(kGoRight, true);
  play(120);
  // The limit of ten jumps makes a climb that fails end in the check below instead of looping for
  // ever.
  for (int jump = 0; jump < 10 && rig.witch().x() < 1200; ++jump) press(kJump, 14);
  set(kGoRight, false);
  play(40);
  EXPECT_EQ(rig.witch().bbox().bottom, kWallTop);

  // The shots are listed in the order of the spells, so the counter and the name advance together.
  for (int spell = 0;
       const char* shot : {"shoot_obj", "shoot2_o", "shoot3_o", "shoo4_o", "shoot5_o", "shoot6_o"}) {
    choose_spell(spell++);
    press(kCast, 4);
    EXPECT_TRUE(rig.has(shot)) << shot;
  }

  // Placed right on her, so she dies on top of the wall. She passed the checkpoint on her way
  // there, and coming back must put her at its x.
  rig.create("killzone_o", rig.witch().position());
  play(55);
  press(choose_at({830, 440}));
  EXPECT_EQ(rig.witch().x(), kCheckpointX);
}

INSTANTIATE_TEST_SUITE_P(, InTheWindow,
                         testing::Values(Device::kKeyboard, Device::kGamepad, Device::kTouchScreen));

}  // namespace
}  // namespace thistlewick
