/*
 * Plays the witch frame by frame through keys, pad and touch, and measures how she moves, what she
 * loses and what she gains. Positions grow downward, so a jump has a negative vy and a smaller y,
 * and kStandingY is her height at rest on the floor piece. The expected numbers are tied together:
 * a change to gravity, a speed or a jump's strength shifts several of them at once.
 */
#include "rig.h"

namespace thistlewick {
namespace {

using Type = InputEvent::Type;

struct Leap {
  double height = 0;
  double distance = 0;
};

// At full speed, with a second jump after that many frames, if any.
Leap leap(bool runs, int second_jump_after, bool with_bonus = false) {
  Rig rig = {floor_piece(), witch_at(100)};
  Instance& witch = rig.witch();
  if (with_bonus) grant_jump_bonus(witch);
  if (runs) rig.send({Type::kPadDown, static_cast<int>(PadButton::kFace2)});
  rig.hold(key::kRight);
  rig.play(20);
  const double start = witch.x();
  Leap result;
  // She starts at standing height, so frame 0 has to be let through for the loop to begin. A
  // second_jump_after of 0 falls on the first jump and thus means no second one.
  for (int frame = 0; frame == 0 || witch.y() < kStandingY; ++frame) {
    // Releasing the key on the other frames makes the second jump a new press.
    rig.send({frame == 0 || frame == second_jump_after ? Type::kKeyDown : Type::kKeyUp, key::kUp});
    rig.play();
    result = {std::max(result.height, kStandingY - witch.y()), witch.x() - start};
  }
  return result;
}

TEST(Witch, HerJumpsAreThoseThatTheLevelsAreBuiltOn) {
  struct Case {
    Leap measured;
    Leap expected;
  };
  for (const Case& test :
       {Case{leap(false, 0), {122, 350}}, Case{leap(true, 0), {122, 405}}, Case{leap(false, 18), {182, 520}},
        Case{leap(true, 18), {182, 605}}, Case{leap(false, 24, true), {255, 610}}}) {
    EXPECT_NEAR(test.measured.height, test.expected.height, 1);
    // Distance grows by whole frames of travel, 9.5 each without running, so its tolerance is
    // about one frame wide.
    EXPECT_NEAR(test.measured.distance, test.expected.distance, 11);
  }
}

TEST(Witch, SheHasTwoJumpsAndTheSecondIsSmaller) {
  Rig rig = {floor_piece(), witch_at(100)};
  std::vector<double> speeds;
  for (int i = 0; i < 3; ++i) {
    rig.press(key::kUp);
    // A press lasts two frames, so the jump's speed has gained 0.73 once when it is read. The
    // third press gives no jump and her speed just runs on: -9 + 3 * 0.73 = -6.81.
    speeds.push_back(entity(rig.witch()).vy);
  }
  EXPECT_NEAR(speeds[0], -13 + 0.73, 1e-9);
  EXPECT_NEAR(speeds[1], -9 + 0.73, 1e-9);
  EXPECT_NEAR(speeds[2], -9 + 3 * 0.73, 1e-9);
  EXPECT_EQ(rig.times_played("snd_jump"), 2);
}

TEST(Witch, SheSpeedsUpBrakesAndStopsAtAWall) {
  Rig rig = {floor_piece(), {"ground", 600, 0, 64, kFloorY}, witch_at(100)};
  const EntityFields& body = entity(rig.witch());
  rig.send({Type::kPadStick, 0, {0.5, 0}});
  EXPECT_EQ(rig.play_until([&] { return body.vx == 9.5; }), 10);
  // A tilt of 0.3 counts as no push, so she brakes from 9.5 to rest.
  rig.send({Type::kPadStick, 0, {0.3, 0}});
  EXPECT_EQ(rig.play_until([&] { return body.vx == 0; }), 5);
  rig.hold(key::kRight);
  rig.play(100);
  EXPECT_NEAR(rig.witch().bbox().right, 600, 1e-9);
}

TEST(Witch, SheSlidesDownAWallClingsOnceAndClimbsIt) {
  Rig rig({{"ground", 0, 3000, 4096, 64}, {"wall", 0, 0, 80, 3000}, witch_at(100, 1000)},
          {.size = {4096, 3072}});
  Instance& witch = rig.witch();
  rig.play(40);
  // Forty frames at 0.73 would come to 29.2, so her fall is being held back.
  EXPECT_NEAR(entity(witch).vy, 10.56, 1e-9);

  rig.hold(key::kRight);
  EXPECT_EQ(rig.play_until([&] { return witch.x() > 100; }), 5);
  rig.let_go(key::kRight);
  rig.hold(key::kLeft);
  const double y = witch.y();
  // Eight jumps have to gain more than 600, or 75 each on average, with left held toward the wall
  // throughout.
  for (int jump = 0; jump < 8; ++jump) {
    rig.play(12);
    rig.press(key::kUp);
  }
  EXPECT_LT(witch.y(), y - 600);
}

TEST(Witch, SheJumpsUpThroughALedgeAndDropsThroughItInSilence) {
  Rig rig = {floor_piece(), {"ledge", 0, kFloorY - 96, 400, 24}, witch_at(100)};
  rig.press(key::kUp);
  rig.play(60);
  EXPECT_EQ(rig.witch().y(), kStandingY - 96);
  rig.hold(key::kDown);
  rig.press(key::kUp);
  rig.play(60);
  EXPECT_EQ(rig.witch().y(), kStandingY);
  // The one sound is that of the first jump; up pressed with down held adds none.
  EXPECT_EQ(rig.times_played("snd_jump"), 1);
}

TEST(Witch, SheIsInViewFromTheFirstFrameHoweverFarInSheStarts) {
  Rig rig({{"ground", 0, 3000, 12000, 64}, witch_at(9000, 2952)}, {.size = {12000, 4096}});
  rig.play();
  EXPECT_EQ(rig.drawings_of("WSR_SPR").size(), 1U);

  rig.witch().fields<WitchControl>().facing = -1;
  rig.play(200);
  EXPECT_LT(distance(rig.witch().position(), rig.world.in_room({0.62 * 1280, 0.47 * 720})), 1);
}

TEST(Witch, OneFingerRunsWhileAnotherJumps) {
  Rig rig({floor_piece(), witch_at(100)}, {.is_level = true});
  rig.send({Type::kTouchDown, 1, {358, 619}});
  rig.play(15);
  // The first finger is never lifted, so her speed has to survive the second one's tap.
  rig.tap({1157, 619});
  EXPECT_EQ(entity(rig.witch()).vx, 9.5);
  EXPECT_LT(rig.witch().y(), kStandingY);
}

TEST(Witch, AHitCostsOneLifeAndBuysTwoSecondsOfMercy) {
  Rig rig = {floor_piece(), witch_at(100)};
  EXPECT_TRUE(hit_witch(rig.world, rig.witch(), Spark::kWith));
  EXPECT_FALSE(hit_witch(rig.world, rig.witch(), Spark::kWith));
  EXPECT_EQ(rig.lives(), 2);
  EXPECT_EQ(rig.count("playerhit_o"), 1);
  EXPECT_EQ(rig.play_until([&] { return !player(rig.witch()).invincible; }), 104);
  EXPECT_EQ(rig.witch().alpha, 1);
}

TEST(Witch, PickupsPayOnceAndTwoHundredCoinsAreATry) {
  Rig rig({floor_piece(), witch_at(100), {"coin_o", 100, kStandingY}}, {.is_level = true});
  // One coin brings 199 to 200, which turns into a try, 3 to 4, and sets the score back to 0. With
  // 2 lives the first heart fills her up and the second adds nothing, hence three drawings.
  counters(rig.world).score = 199;
  rig.lives() = 2;
  for (int heart = 0; heart < 2; ++heart) rig.create("livebox_heart_o", rig.witch().position());
  rig.create("blue_bonus_o", rig.witch().position());
  rig.play(3);
  EXPECT_EQ(rig.state().gold, 1);
  EXPECT_EQ(rig.state().trys, 4);
  EXPECT_EQ(counters(rig.world).score, 0);
  EXPECT_EQ(rig.drawings_of("lives_sprite").size(), 3U);
  EXPECT_EQ(rig.play_until([&] { return !rig.has("sparklebonus1_o"); }), 298);
}

TEST(Witch, EveryWayOfDyingLeadsToTheDeathFigure) {
  const std::function<void(Rig&)> ways[] = {
      [](Rig& rig) { rig.lives() = 0; }, [](Rig& rig) { rig.lives() = -1; },
      [](Rig& rig) { rig.create("killzone_o", rig.witch().position()); },
      [](Rig& rig) { rig.witch().set_y(2000); }};
  for (const auto& die : ways) {
    Rig rig = {floor_piece(), witch_at(100)};
    die(rig);
    rig.play();
    EXPECT_FALSE(rig.has("oPlayer"));
    EXPECT_EQ(rig.count("oPlayer_dies_o"), 1);
  }
}

}  // namespace
}  // namespace thistlewick
