/*
 * Feeds key, pad and touch events through MenuFocus into a played level or menu room, and checks
 * what is highlighted and what gets chosen. Every helper of the fixture is built on its frame
 * method, so each press also moves the game on. Outcomes depend on how many frames pass between
 * events, which is why the tests wait between steps.
 */
#include "app/menu_focus.h"

#include "core/menu_rooms.h"
#include "flow/flow.h"
#include "rig.h"

namespace thistlewick {
namespace {

using Type = InputEvent::Type;

constexpr int kFace1 = static_cast<int>(PadButton::kFace1);

class MenuFocusTest : public testing::Test {
 protected:
  // The focus gets the events first, and the rig is sent whatever then stands in the same vector.
  // Without events the call still steers and plays one frame.
  void frame(std::vector<InputEvent> events = {}) {
    focus.steer(rig.world, events);
    for (const InputEvent& event : events) rig.send(event);
    rig.play();
  }
  void wait(int frames = MenuFocus::kSurpriseFrames + 1) {
    for (int i = 0; i < frames; ++i) frame();
  }
  // Down and up fall in separate frames, so a press takes two.
  void press(int key) {
    frame({{Type::kKeyDown, key}});
    frame({{Type::kKeyUp, key}});
  }
  void press_face1() {
    frame({{Type::kPadDown, kFace1}});
    frame({{Type::kPadUp, kFace1}});
  }

  Rig rig = Rig({floor_piece(), witch_at(600)}, {.is_level = true});
  MenuFocus focus;
};

TEST_F(MenuFocusTest, TheEnterThatOpensThePauseChoosesNothingAndTheNextResumes) {
  frame({{Type::kKeyDown, key::kEnter}});
  // Enter stays down through the wait, so neither holding it nor letting it go may choose
  // anything.
  wait();
  frame({{Type::kKeyUp, key::kEnter}});
  EXPECT_TRUE(rig.has("oPause"));
  press(key::kEnter);
  wait();
  EXPECT_FALSE(rig.has("oPause"));
  EXPECT_FALSE(focus.highlight());
}

TEST_F(MenuFocusTest, StickAndArrowsReachASpellAndChoosingItIsNoJump) {
  rig.state().open(Lock::named("spellKClock"));
  press(key::kEnter);
  wait();
  // The stick wavers between -0.5 and -1.0 and comes to rest only in the last frame.
  for (const double tilt : {-0.7, -1.0, -0.5, -0.9, 0.0}) frame({{Type::kPadStick, 0, {tilt, 0}}});
  press(key::kUp);
  press(key::kUp);
  press_face1();
  // A press that also reached the witch would show in these frames as a change of height or a jump
  // sound.
  wait(3);
  EXPECT_EQ(rig.state().numshoot, 3);
  EXPECT_EQ(rig.witch().y(), kStandingY);
  EXPECT_EQ(rig.times_played("snd_jump"), 0);
}

TEST_F(MenuFocusTest, FranticKeysAsSheDiesAnswerNothingButACalmPressRetries) {
  frame();
  rig.lives() = 0;
  // A round takes 2 + 2 + 2 + 3 = 9 frames, so the keys go on for 180 frames, and at no point do
  // they pause for longer than a few frames.
  for (int round = 0; round < 20; ++round) {
    press_face1();
    press(key::kLeft);
    press(key::kSpace);
    wait(3);
  }
  EXPECT_EQ(rig.count("oPlayer"), 0);
  wait(MenuFocus::kCalmFrames);
  press(key::kEnter);
  EXPECT_TRUE(rig.has("oPlayer"));
  EXPECT_FALSE(rig.has("oPause"));
}

TEST_F(MenuFocusTest, APointerHidesTheHighlightAndTheNextChoiceOnlyShowsIt) {
  press(key::kEnter);
  wait();
  const std::optional<Box> before = focus.highlight();
  ASSERT_TRUE(before);
  frame({{Type::kTouchDown, 0, {5, 5}}, {Type::kTouchUp, 0, {5, 5}}});
  EXPECT_FALSE(focus.highlight());
  press(key::kSpace);
  // The same box as before the touch: Space brought the highlight back without moving it or
  // choosing.
  EXPECT_EQ(focus.highlight(), before);
  EXPECT_TRUE(rig.has("oPause"));
}

TEST_F(MenuFocusTest, APageLeftStandingByThePauseTakesEnterButNotHerOtherKeys) {
  rig.create("tut_jump_o", rig.witch().position());
  // The first P opens the pause and the second closes it, with the page still standing.
  press('P');
  press('P');
  wait();
  ASSERT_TRUE(rig.has("oPlayer"));
  press(key::kSpace);
  EXPECT_TRUE(rig.has("shoot_obj"));
  EXPECT_TRUE(rig.has("tut_jump_o"));
  press(key::kEnter);
  EXPECT_FALSE(rig.has("tut_jump_o"));
  EXPECT_FALSE(rig.has("oPause"));
}

TEST_F(MenuFocusTest, EnterAgainAndAgainLeadsFromTheTitleToPlayAndNothingElse) {
  rig.world.go_to_room(rooms::intro);
  // The checks follow each press, so a wrong turn fails where it is taken; the bound ends the loop
  // if the room is never reached.
  for (int round = 0; round < 100 && rig.world.room().number != rooms::epsiodesel; ++round) {
    press(key::kEnter);
    ASSERT_EQ(rig.state().lowhigh, 0);
    ASSERT_FALSE(rig.world.has_ended());
  }
  EXPECT_EQ(rig.world.room().number, rooms::epsiodesel);
}

// As after the consent dialog was answered with the mouse.
TEST_F(MenuFocusTest, EvenAfterAClickTheFirstArrowMovesTheHighlight) {
  rig.world.go_to_room(rooms::intro);
  frame();
  for (int frames = 0; frames < 1000 && is_play_button_flying_in(rig.world); ++frames) frame();
  frame({{Type::kTouchDown, 0, {5, 5}}, {Type::kTouchUp, 0, {5, 5}}});
  wait();
  // Unlike Space in the pause, which only shows the highlight again, this arrow has to move it, or
  // Enter would not end the game.
  press(key::kDown);
  ASSERT_FALSE(rig.world.has_ended());
  press(key::kEnter);
  EXPECT_TRUE(rig.world.has_ended());
}

TEST_F(MenuFocusTest, ALevelSelectOffersItsFirstLevelAndNotItsBoss) {
  for (const auto& [room, button] :
       {std::pair(rooms::level_select_GL, "lvl1_1_SO"), {rooms::level_select_Fire, "toFireworld1"}}) {
    rig.world.go_to_room(room);
    wait();
    EXPECT_EQ(focus.highlight(), rig.first(button).bbox());
  }
}

}  // namespace
}  // namespace thistlewick
