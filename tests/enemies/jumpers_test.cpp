// The pumpkins, the walking spider, the fish, the hopper and the cannon.

#include "core/targets.h"
#include "rig.h"

namespace thistlewick {
namespace {

TEST(Pumpkins, TheTravellerBouncesFromMarkToMark) {
  Rig rig = {floor_piece(),
             {"mark2_o", 1000, 384, 16, 256},
             {"pumpkinRL_o", 1030, kStandingY},
             {"mark1_o", 1700, 384, 16, 256}};
  const Instance& pumpkin = rig.first("pumpkinRL_o");
  // Starts as a box of no size at the pumpkin itself, so that it grows only over places where the
  // pumpkin has been.
  Box reach = Box::between(pumpkin.position(), pumpkin.position());
  for (int frame = 0; frame < 1000; ++frame, rig.play()) reach = reach.including(pumpkin.position());
  EXPECT_NEAR(reach.left, 1030, 10);
  EXPECT_NEAR(reach.right, 1675, 10);
  EXPECT_NEAR(reach.height(), 162.5, 1e-6);
}

TEST(WalkingSpider, LobsAheadAndItsVenomBouncesOnLedgesOnly) {
  for (const char* footing : {"ground", "ledge"}) {
    SCOPED_TRACE(footing);
    // The whole floor is built of the footing, so the two runs differ in that alone.
    Rig rig = {{footing, 0, kFloorY, 4096, 24}, patrol("spider_Walk_o", 1000, 2000)};
    const int wait = rig.play_until([&] { return rig.has("spiderwalk_bshoot_o"); }, 240);
    ASSERT_GE(wait, 120);
    ASSERT_GT(rig.play_until([&] { return rig.has("spider_shoot_o"); }, 40), 0);
    const Instance& venom = rig.first("spider_shoot_o");
    EXPECT_NEAR(venom.x(), rig.first("spider_Walk_o").x() - 50, 3);
    rig.play(35);
    // After 35 frames the venom must be above the floor line on a ledge, and at or below it on
    // ground. The std::string makes this compare the text rather than two pointers.
    EXPECT_EQ(venom.y() < kFloorY, footing == std::string("ledge"));
    EXPECT_EQ(rig.count("obj_trail"), 2);
    EXPECT_GT(rig.play_until([&] { return rig.has("spider_shoot_o2"); }, 600), 0) << "after its turn";
  }
}

constexpr double kRiverY = 1696;

// She stands on a bridge over its beat, and looks to the right.
Rig over_fish() {
  // The beat runs from x 1200 to 1800 beneath a bridge from 900 to 1900, so a test can move her
  // past the end of the beat and still have her on the bridge.
  return Rig({{"objcreatewaterRF1", 0, 0},
              {"ledge", 900, 1600, 1000, 24},
              witch_at(1300, 1552),
              {"mark2_o", 1200, 1380, 600, 32},
              {"patrol", 1200, 1740, 600, 96, "fish_swim_O"},
              {"mark1_o", 1200, 1836, 600, 32}},
             {.size = {4096, 2048}});
}

TEST(Fish, LeapsWithThreeSplashesAndSwimsOnAtItsDepth) {
  Rig rig = over_fish();
  const Instance& fish = rig.first("fish_swim_O");
  for (int leap = 0; leap < 3; ++leap) {
    ASSERT_GE(rig.play_until([&] { return rig.has("fish_atack_O"); }), 0);
    int splashes = 0;
    double highest = kRiverY;
    for (; rig.has("fish_atack_O"); rig.play()) {
      splashes += rig.count("objSplash");
      // Clearing the splashes once they are counted keeps one that lasts several frames from being
      // counted again.
      rig.world.destroy_all(rig.kind("objSplash"));
      // Up is the smaller y, so the highest point is a minimum. The expected 1434 is 262 above the
      // river at 1696.
      highest = std::min(highest, fish.y());
    }
    EXPECT_EQ(splashes, 3);
    EXPECT_NEAR(highest, 1434, 5);
    // Finding the same depth after each of the three leaps shows that no drift builds up from one
    // to the next.
    EXPECT_EQ(fish.position().y, 1819);
    EXPECT_EQ(fish.hspeed, -5);
    EXPECT_EQ(fish.yscale(), 1);
  }
}

TEST(Fish, StaysDownWhileHerBackIsTurnedAndHurtsHerWhenItComesUp) {
  Rig rig = over_fish();
  const Instance& fish = rig.first("fish_swim_O");
  // At 1820 she is past the right end of the beat and looking right, so the fish is behind her.
  // The later move puts it 10 in front of her.
  rig.witch().set_x(1820);
  EXPECT_EQ(rig.play_until([&] { return rig.has("fish_atack_O"); }, 300), -1);
  rig.witch().set_x(fish.x() - 10);
  EXPECT_GT(rig.play_until([&] { return rig.lives() < kFullLives; }, 40), 0);
  EXPECT_EQ(rig.times_played("snd_onenemy"), 0);
}

TEST(Fish, DiesOfItsWoundsOnlyWhenItLeaps) {
  Rig rig = over_fish();
  const Instance& fish = rig.first("fish_swim_O");
  for (int i = 0; i < 3; ++i) rig.create("shoot_obj", fish.position() - Vec2{14, 0});
  // Ten frames give the shots time to land, yet it must go on swimming; the death shows one frame
  // after the leap is seen.
  rig.play(10);
  EXPECT_TRUE(rig.has("fish_swim_O"));
  ASSERT_GT(rig.play_until([&] { return rig.has("fish_atack_O"); }), 0);
  rig.play();
  EXPECT_TRUE(rig.has("fish_dies_o"));
  EXPECT_GT(rig.play_until([&] { return !rig.has("fish_dies_o"); }, 60), 0);
}

TEST(Fish, HerSpellReachesItInItsLeapAndTheLeapEndsWithoutHer) {
  Rig leaping = over_fish();
  ASSERT_GT(leaping.play_until([&] { return leaping.has("fish_atack_O"); }), 0);
  int good_moments = 0;
  for (; leaping.has("fish_atack_O"); leaping.play()) {
    // Copying the whole rig tries out a cast, and below it her removal, from this very frame of
    // the leap, and leaves the leap itself undisturbed.
    Rig cast = leaping;
    cast.press(key::kSpace);
    cast.play(10);
    good_moments += cast.times_played("snd_enemyhit");

    Rig alone = leaping;
    alone.world.destroy(alone.witch());
    EXPECT_GT(alone.play_until([&] { return alone.has("fish_swim_O"); }, 100), 0);
  }
  EXPECT_GE(good_moments, 8);
}

TEST(Fish, StaysAFishOnAnEnemyKiller) {
  Rig rig = {{"fish_swim_O", 500, 300}, {"enemykill2_o", 400, 300}};
  ASSERT_GT(rig.play_until([&] { return rig.has("batdies_o"); }), 0);
  const Instance& fish = rig.first("batdies_o");
  // It dies as batdies_o but wears the fish's own sprite and keeps its swimming speed of 5 to the
  // left.
  EXPECT_EQ(fish.sprite(), rig.world.catalogue().find_sprite("fish_dies_s"));
  EXPECT_EQ(fish.velocity(), (Vec2{-5, 0}));
  EXPECT_EQ(fish.depth, 0) << "it stays behind the water";
}

TEST(Hopper, GoesThroughAWholeHopAndSlidesUntilItSits) {
  Rig rig = {floor_piece(), witch_at(1400), {"hopper_idle_o", 2000, kFloorY - 50}};
  const Instance& hopper = rig.first("hopper_idle_o");
  for (const char* state : {"hopjump_start_o", "hopinair_up_o", "hopfall_start_o", "hopinair_down_o",
                            "hopland_o", "hopper_idle_o"}) {
    ASSERT_GT(rig.play_until([&] { return rig.has(state); }, 60), 0) << state;
    EXPECT_EQ(hopper.hspeed, -3) << state;
    // Frozen once the first state is reached, she cannot start a second hop, and the one under way
    // runs to its end.
    rig.world.freeze(rig.kind("oPlayer"));
  }
  rig.play(5);
  // A distance of 190 at 3 a frame is about 63 frames of movement.
  EXPECT_NEAR(hopper.x(), 2000 - 190, 10);
  EXPECT_EQ(hopper.hspeed, 0);
  EXPECT_NEAR(hopper.bbox().bottom, kFloorY, 1e-9);
}

TEST(Cannon, FiresToTheLeftEvenWhenSheLooksAtItFromTheRight) {
  Rig rig = {floor_piece(), witch_at(2400), {"cannon_stand_o", 2000, kStandingY}};
  EXPECT_EQ(rig.play_until([&] { return rig.has("cannon_o"); }, 60), -1) << "her back is turned";
  // Turning left makes her face the cannon. It still fires away from her, and the ball comes down
  // near 1700.
  rig.press(key::kLeft);
  ASSERT_GT(rig.play_until([&] { return rig.has("cannonball_o"); }, 60), 0);
  const Instance& ball = rig.first("cannonball_o");
  rig.play_until([&] { return ball.y() > kStandingY; });
  EXPECT_NEAR(ball.x(), 2000 - 300, 15);
  EXPECT_GT(rig.play_until([&] { return !rig.has("cannonball_o"); }, 55), 0);
}

}  // namespace
}  // namespace thistlewick
