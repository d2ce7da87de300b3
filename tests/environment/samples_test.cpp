/*
 * Runs the sample rooms and tries the development controller, the rain, the ball trails and small
 * test objects. Input is either sent as raw events, which need a play to take effect, or given
 * through helpers such as press and tap. Several tests change an object's own fields through
 * fields<...>() to set up an exact case, then follow it frame by frame. Some hold references into
 * a running room, so they do not restart it in between.
 */
#include "core/trail.h"
#include "environment/path_movers.h"
#include "environment/samples/development_controller.h"
#include "environment/samples/grid_rain.h"
#include "environment/samples/rain_emitter.h"
#include "environment/samples/test_objects.h"
#include "rig.h"

namespace thistlewick {
namespace {

using Type = InputEvent::Type;

int workshop(const char* name) { return game_catalogue()->find_room(name)->number; }

TEST(Workshop, TheRoomsOfPlatformsPoolsAndSamplesRunWithAndWithoutHer) {
  int rooms = 0;
  for (const auto& [number, room] : game_catalogue()->rooms()) {
    // Rooms are chosen by holding an oGame. The count checked at the end keeps the test from
    // passing when none is found.
    if (std::ranges::count(room.placements, game_catalogue()->find_kind("oGame"), &Placement::kind) == 0)
      continue;
    ++rooms;
    for (const bool with_her : {true, false}) {
      Rig rig(number);
      if (!with_her) rig.world.destroy_all(rig.kind("oPlayer"));
      rig.hold(key::kRight);
      for (int jump = 0; jump < 8; ++jump) {
        rig.play(38);
        rig.press(key::kUp);
      }
      EXPECT_FALSE(rig.world.picture().commands.empty()) << room.name;
    }
  }
  EXPECT_GT(rooms, 0);
}

TEST(Ornaments, TheWaterfallKeepsTheQualityThatItWasCreatedWith) {
  for (const int low : {0, 1}) {
    Rig rig({{"waterfallmask_o", 0, 0, 128, 300}},
            {.prepare = [low](GameState& state) { state.lowhigh = low; }});
    rig.state().lowhigh = 1 - low;
    rig.play(8);
    // The setting was flipped before these frames, so the frame still tells the one at creation: 0
    // for a lowhigh of 1, and 2 for 0.
    EXPECT_EQ(rig.first("waterfallmask_o").frame, low == 1 ? 0 : 2);
    EXPECT_EQ(rig.drawings_of("waterfallmask_S").size(), 3);
  }
}

TEST(DevelopmentController, ItsKeysChangeRestartAndEndAtOnce) {
  const int room = workshop("pool_pond");
  Rig rig(room);
  const Handle before = rig.witch().handle();
  rig.press('R');
  EXPECT_NE(rig.witch().handle(), before);
  rig.press(key::kNumpadPlus);
  EXPECT_EQ(rig.world.room().number, room + 1);
  rig.send({Type::kPadDown, static_cast<int>(PadButton::kLeftTrigger)});
  rig.play();
  EXPECT_EQ(rig.world.room().number, room);
  rig.press(key::kEscape);
  EXPECT_TRUE(rig.world.has_ended());
}

TEST(DevelopmentController, ADragAddsOnePointAndHaltsTheMoverWhereItIsOnItsPath) {
  Rig rig = {{"oGame"}, {"oPathMover", 100, 100}};
  Instance& platform = rig.first("oPathMover");
  rig.play(20);
  rig.send({Type::kTouchDown, 0, {900, 500}});
  rig.play();
  rig.send({Type::kTouchMove, 0, {484, 300}});
  rig.play(5);
  // Twenty frames at 3.5 had brought it to 170, and it has stood still since the touch began. Five
  // frames of dragging have added one point, not five.
  EXPECT_EQ(platform.x(), 170);
  EXPECT_EQ(rig.world.path(path_mover(platform).path).points().size(), 3);
  rig.send({Type::kTouchUp, 0, {484, 300}});
  // It has 314 pixels to go across and 200 down, about 147 frames at 3.5, so 160 are enough.
  EXPECT_GT(rig.play_until([&] { return platform.position() == Vec2{484, 300}; }, 160), 0);

  for (const auto& [notch, limit] : {std::pair{1, 16}, {-1, 1}}) {
    for (int turn = 0; turn < 10; ++turn) {
      rig.send({Type::kWheel, notch});
      rig.play();
    }
    EXPECT_EQ(path_mover(platform).pSpd, limit);
  }
}

TEST(DevelopmentController, AShakeMovesTheViewAlongOneAxisUntilItsAlarm) {
  Rig rig = {{"oGame"}};
  const auto jolt = [&] {
    // Putting the view back before each frame makes the result that frame's shift alone. Two
    // pixels on both axes would measure about 2.83, so a 2 means one axis.
    rig.world.move_view_to({100, 100});
    rig.play();
    return distance(rig.world.view.top_left(), {100, 100});
  };
  rig.first("oGame").fields<ScreenShake>().shake = true;
  rig.first("oGame").set_alarm(ScreenShake::kEndAlarm, 3);
  for (const double expected : {0, 2, 2, 0}) EXPECT_EQ(jolt(), expected);
}

TEST(Rain, AGridDropSplashesForFourFramesOnTheShuttleAndTheOthersLeaveTheRoom) {
  Rig rig = {{"objRainmaker"}, {"objPlatform", 256, 320}};
  auto& rain = rig.first("objRainmaker").fields<GridRain>();
  // With no strength the rain adds nothing, and the two drops listed below can be followed one by
  // one.
  rain.strength = 0;
  rain.list = {{300, 322}, {1000, 322}};
  for (int frame = 0; frame < 4; ++frame) {
    rig.play();
    EXPECT_EQ(rig.drawings_of("rainsplash_s").at(0).frame, frame);
  }
  EXPECT_TRUE(rain.list2.empty());
  // The drop that missed the platform went 2 across and 9 down in each of four frames: 1000 + 8
  // and 322 + 36.
  EXPECT_EQ(rain.list, (std::vector<GridRain::Drop>{{1008, 358}}));
  rig.play(124 + 256 + 1);
  EXPECT_EQ(rig.first("objPlatform").x(), 512);
  EXPECT_EQ(std::ranges::count(rain.grid, true), 8 * 3);
  EXPECT_TRUE(rain.list.empty());
}

TEST(Rain, TheEmitterFollowsHerKeepsItsDropsWhenItGrowsAndRefusesAbsurdCounts) {
  Rig rig = {floor_piece(), witch_at(600), {"obj_rain"}, {"obj_rain_t"}};
  const auto& emitter = rig.first("obj_rain").fields<RainEmitter>();
  rig.play(500);
  EXPECT_EQ(rig.first("obj_rain").position(), (Vec2{600, kStandingY - 1200}));
  EXPECT_FALSE(rig.drawings_of("rainstreak_s").empty());
  // A copy, as the emitter's own vector is about to grow and is compared with this afterwards.
  const std::vector<Vec2> before = emitter.rain;
  EXPECT_EQ(before.size(), 120);
  EXPECT_FALSE(rain_set_drop_count(rig.world, 0) || rain_set_drop_count(rig.world, 5001));
  EXPECT_TRUE(rain_set_drop_count(rig.world, 5000));
  EXPECT_EQ(emitter.rain.size(), 5000);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), emitter.rain.begin()));
}

TEST(TrailDemos, ABallBrakedPastZeroFliesBackwardsAndTakesANewTrailWhenItWraps) {
  Rig rig({{"obj_ball_basic", 5000, 5000}}, {.size = {10000, 10000}});
  Instance& ball = rig.first("obj_ball_basic");
  const Vec2 way = ball.velocity() * (1 / ball.speed());
  rig.hold(key::kDown);
  rig.play(30);
  EXPECT_LT(distance(ball.velocity() * (1 / ball.speed()), -way), 1e-9);

  rig.let_go(key::kDown);
  ball.set_x(-100);
  rig.play(2);
  EXPECT_GT(ball.x(), 9900);
  // The old trail stays behind, following nothing, and the ball has a second one. A single trail
  // would have to stretch across the whole room.
  ASSERT_EQ(rig.count("obj_trail"), 2);
  EXPECT_EQ(rig.first("obj_trail").fields<TrailFields>().follow, Handle{});
}

TEST(TestObjects, TheButtonStaysPressedUntilAReleaseOverIt) {
  Rig rig = {{"objButton", 100, 100}};
  const auto& button = rig.first("objButton").fields<TestButton>();
  rig.send({Type::kTouchDown, 0, {120, 120}});
  rig.play();
  rig.send({Type::kTouchUp, 0, {600, 600}});
  rig.play();
  // The release was away from the button and did not count. The tap below ends with one over it.
  EXPECT_TRUE(button.bPressed);
  rig.tap(Vec2{120, 120});
  EXPECT_FALSE(button.bPressed);
}

TEST(TestObjects, TheCameraPansAtTheEdgesAndStaysInsideTheRoom) {
  Rig rig = {{"obj_camera", 1000, 400}};
  rig.send({Type::kTouchMove, 0, {1270, 10}});
  rig.play(20);
  // The pointer is near the top right corner. In 20 frames x gains 80 pixels, 4 a frame, while y
  // stops at 360 after only 40, held by the room's upper edge.
  EXPECT_EQ(rig.first("obj_camera").position(), (Vec2{1080, 360}));
}

}  // namespace
}  // namespace thistlewick
