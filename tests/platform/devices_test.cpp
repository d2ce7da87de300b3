/*
 * Sends SDL events and virtual gamepads through `Devices` into a real room, and judges them by
 * what she does or by what the room's input holds. Each frame polls once and hands the events to
 * the rig before playing, so a report made before `play` counts in its first frame.
 */
#include "platform/devices.h"

#include "rig.h"
#include "virtual_pad.h"

namespace thistlewick {
namespace {

class DevicesTest : public testing::Test {
 protected:
  DevicesTest() { devices.listen_for_gamepads(); }

  void play(int frames = 1, Vec2 window_size = kScreen.size()) {
    for (int frame = 0; frame < frames; ++frame) {
      for (const InputEvent& event : devices.poll(window_size)) rig.send(event);
      rig.play();
    }
  }
  // SDL copies the event into its queue, so a local one will do; 1 means that it was taken.
  static void report(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void report_key_down(SDL_Keycode code) {
    report({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
  }
  // Signed: a run to the left gives a negative distance.
  double distance_run_in(int frames) {
    const double start = rig.witch().x();
    play(frames);
    return rig.witch().x() - start;
  }

  Devices devices;
  Rig rig = Rig({floor_piece(), witch_at(2000)}, {.is_level = true});
};

TEST_F(DevicesTest, APadPluggedInDuringPlaySteersJumpsAndPauses) {
  play(5);
  VirtualPad pad;
  play();
  pad.tilt(SDL_JOYSTICK_AXIS_MAX);
  EXPECT_GT(distance_run_in(20), 50);
  pad.tilt(0);
  pad.hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  // She is still running right as this starts, so the longer stretch leaves time to turn.
  EXPECT_LT(distance_run_in(40), -50);

  pad.hold(SDL_CONTROLLER_BUTTON_A);
  play(5);
  EXPECT_LT(rig.witch().y(), kStandingY - 20);
  pad.hold(SDL_CONTROLLER_BUTTON_START);
  play();
  EXPECT_TRUE(rig.has("oPause"));
}

TEST_F(DevicesTest, TheSecondPadWaitsUntilTheFirstIsUnpluggedWhichLeavesNothingHeld) {
  auto first = std::make_unique<VirtualPad>();
  VirtualPad second;
  play();
  second.tilt(SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(distance_run_in(10), 0);
  // Centred before it takes over, or its tilt could move her when she should stand still.
  second.tilt(0);
  first->hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_GT(distance_run_in(20), 50);

  first.reset();
  // The first pad went with its button down; these frames let her run die out before the
  // measuring.
  play(30);
  EXPECT_EQ(distance_run_in(10), 0);
  second.tilt(SDL_JOYSTICK_AXIS_MIN);
  EXPECT_LT(distance_run_in(20), -50);
}

TEST_F(DevicesTest, KeysHaveTheGamesCodesAndComeUpWhenFocusIsLost) {
  const std::pair<SDL_Keycode, int> keys[] = {{SDLK_KP_0, 96}, {SDLK_KP_1, 97},      {SDLK_KP_9, 105},
                                              {SDLK_r, 82},    {SDLK_KP_MINUS, 109}, {SDLK_AC_BACK, 8}};
  for (const auto& [from, code] : keys) {
    report_key_down(from);
    play();
    EXPECT_TRUE(rig.world.input.pressed(code)) << code;
  }
  // No key-up was reported for any of the keys, so only the loss of focus can release them.
  report({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  play();
  for (const auto& [from, code] : keys) EXPECT_FALSE(rig.world.input.held(code)) << code;
}

TEST_F(DevicesTest, ClicksAndTouchesLandWhereThePictureIsAtAnySize) {
  // In a 640 by 800 window the picture is 640 by 360 at half size, with 220 above it: 160 / 0.5 =
  // 320 and (310 - 220) / 0.5 = 180.
  report({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 160, .y = 310}});
  play(1, {640, 800});
  EXPECT_EQ(rig.world.input.touch(0), (Vec2{320, 180}));

  // The finger is at (1000, 360) in a 4000 by 1440 window. The picture is doubled, with 720 to its
  // left: (1000 - 720) / 2 = 140 and 360 / 2 = 180.
  report({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.25F, .y = 0.25F}});
  report({.button = {.type = SDL_MOUSEBUTTONUP, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  play(1, {4000, 1440});
  EXPECT_EQ(rig.world.input.touch(1), (Vec2{140, 180}));
  EXPECT_TRUE(rig.world.input.touch(0)) << "the finger's echo is not the mouse";
}

}  // namespace
}  // namespace thistlewick
