/*
 * Sets off balls, a flying book and falling fence pieces and follows them to their end. Many of
 * them change kind on the way, from waiting to attacking or from hanging to falling, so the tests
 * watch for the next kind to appear or the present one to go. Frame counts and speeds are checked
 * together, since the distance covered decides what a trap reaches.
 */
#include "still_shot.h"

namespace thistlewick {
namespace {

TEST(ChasingTraps, AZoneLetsItsBallLooseOnce) {
  struct Case {
    const char* zone;
    const char* ball;
    Vec2 at;
  };
  for (const Case& c : {Case{"snowballspawn_o", "snowballbump_o", {1900, 150}},
                        Case{"spikeballspawnO", "spikeballO", {10, 10}},
                        Case{"spikeball_var_spawn_o", "spikeballO", {500, 150}},
                        Case{"wood_ball_spawn_o", "wood_ball_o", {1700, 500}}}) {
    Rig rig = {floor_piece(), witch_at(1000), {c.zone, 1000, 600}};
    // After one frame the ball must be exactly at its starting place, not yet moved. She stays in
    // the zone for the next 10 frames, which must not bring a second ball.
    rig.play();
    EXPECT_EQ(rig.first(c.ball).position(), c.at) << c.zone;
    rig.play(10);
    EXPECT_EQ(rig.count(c.ball), 1) << c.zone;
  }
}

TEST(ChasingTraps, TheSnowballBouncesAlongALedgeAndFallsThroughGround) {
  Rig rig = {floor_piece(), {"ledge", 1000, kFloorY, 1000, 24}, {"snowballbump_o", 2000, 150}};
  const Instance& snowball = rig.first("snowballbump_o");
  // The ledge spans x 1000 to 2000 and the ball rolls left from its right end. Until it has passed
  // the left end it may not sink below the top of the ledge.
  while (snowball.x() > 1000) {
    ASSERT_LT(snowball.y(), kFloorY);
    rig.play();
  }
  EXPECT_EQ(rig.count("obj_trail"), 2);
  rig.play(100);
  EXPECT_FALSE(rig.has("snowballbump_o"));
}

TEST(ChasingTraps, TheSpikeBallFlattensWhatIsInItsWayAndEndsInThePit) {
  Rig rig = {floor_piece(0, 1000),
             floor_piece(1000, 1000),
             {"killzone_o", 2000, 900, 1000, 32},
             {"spikeballmovepartO", 10, 10},
             {"spikeballO", 10, 10},
             {"spikeO", 900, 616},
             {"cavespikeO", 1000, 616},
             {"descrate2spikeballO", 1200, 300},
             {"casfenceRightCNTRO", 1400, 592},
             {"banner1spikeCNTR", 1600, 350}};
  // 230 frames at 7.7 px bring it from 10 to 1781, past the last obstacle at 1600 but still on the
  // floor, which ends at 2000. Another 100 frames would take it to 2551, well over the pit.
  rig.play(230);
  EXPECT_NEAR(rig.first("spikeballmovepartO").x(), 10 + 230 * 7.7, 1e-6);
  EXPECT_NEAR(rig.first("spikeballO").y(), kFloorY - 92, 1e-6);
  for (const char* kind : {"spikeO", "descrate2spikeballO", "casfenceRightCNTRO", "banner1spikeCNTR"}) {
    EXPECT_FALSE(rig.has(kind)) << kind;
  }
  // Unlike spikeO, this kind of spike survives the ball.
  EXPECT_TRUE(rig.has("cavespikeO"));
  rig.play(100);
  EXPECT_FALSE(rig.has("spikeballO") || rig.has("spikeballmovepartO"));
}

TEST(ChasingTraps, TheSpikeBallTakesALifeInEveryFrame) {
  Rig rig = {floor_piece(), witch_at(1000), {"spikeballmovepartO", 700, 548}, {"spikeballO", 700, 548}};
  rig.play_until([&] { return rig.lives() == 2; });
  // No spell of invincibility follows the first hit, so the contact goes on costing lives and she
  // is dying just 3 frames later.
  EXPECT_FALSE(player(rig.witch()).invincible);
  EXPECT_EQ(rig.play_until([&] { return rig.has("oPlayer_dies_o"); }), 3);
}

TEST(ChasingTraps, TheWoodBallTakesOneLifeAndRollsOutOfTheRoom) {
  Rig rig = {floor_piece(), witch_at(500), {"wood_ball_spawn_o", 500, 600}};
  rig.play(220);
  EXPECT_EQ(rig.lives(), 2);
  EXPECT_FALSE(rig.has("wood_ball_o") || rig.has("wood_ball_move_o"));
}

TEST(ChasingTraps, TheBookWakesAtAnyHeightFacesHerAndBurstsAtTheEndOfItsRange) {
  Rig rig = {floor_piece(), witch_at(1000), {"demonbook_CNT", 1449, 900}};
  // The same instance lives on through its changes of kind, so this reference stays good until the
  // burst.
  const Instance& book = rig.first("demonbook_CNT");
  rig.play(10);
  EXPECT_TRUE(rig.has("demonbook_CNT"));
  // The book waits at a distance of 449 px and wakes at 448. It lies far below her, which shows
  // that the sideways distance alone counts.
  rig.witch().move_by({1, 0});
  rig.play();
  EXPECT_EQ(book.xscale(), -1);
  EXPECT_EQ(rig.play_until([&] { return rig.has("demonbook_ATA2"); }), 78);
  EXPECT_NEAR(book.speed(), 12, 1e-9);

  // She is moved out of its way, so the burst comes from the range alone: 34 frames at 12 px are
  // 408 px.
  rig.witch().set_x(100);
  EXPECT_EQ(rig.play_until([&] { return !rig.has("demonbook_ATA2"); }), 34);
  EXPECT_GE(rig.count("obj_breakable_chunk"), 22);
  EXPECT_EQ(rig.lives(), 3);
}

TEST(ChasingTraps, TheBookBurstsOnHerUnlessSheShootsItFirst) {
  for (const bool shoots : {false, true}) {
    Rig rig = {floor_piece(), witch_at(1000), {"demonbook_CNT", 1300, 608}};
    rig.play(20);
    if (shoots) shoot(rig, "demonbook_ATA");
    // Unshot, the book attacks after about 79 frames and needs at most 25 more for the 300 px to
    // her, some 104 in all. The 110 frames played here cover that but end before its range would
    // run out.
    rig.play(90);
    EXPECT_FALSE(rig.has("demonbook_ATA") || rig.has("demonbook_ATA2"));
    EXPECT_EQ(rig.lives(), shoots ? 3 : 2);
  }
}

TEST(FallingFurniture, AFencePieceFallsWhenSheGoesThroughItAndTakesABannerWithIt) {
  const std::pair<const char*, const char*> pieces[] = {{"casfencedesleftCNTRO", "casdesleftfallLEFTO"},
                                                        {"casfencedesMIDCNTRO", "casdesfallMidO"},
                                                        {"casfenceRightCNTRO", "casdesfallRightO"}};
  for (const auto& [hangs, falls] : pieces) {
    Rig rig = {floor_piece(),
               witch_at(1000),
               {hangs, 1000, kFloorY + 48 - 33},
               {"banner1spikeCNTR", 1000, 760},
               {"killzone_o", 0, 1000, 2000, 24}};
    rig.play(5);
    rig.first(hangs).move_by({0, -1});
    rig.play(3);
    EXPECT_EQ(rig.first(falls).vspeed, 7);
    EXPECT_EQ(rig.first(falls).angle(), -6);
    EXPECT_GT(rig.play_until([&] { return rig.has("bannerspikefallO"); }), 0);
    rig.play(60);
    EXPECT_FALSE(rig.has(falls) || rig.has("bannerspikefallO"));
    EXPECT_EQ(rig.lives(), 3);
  }
}

}  // namespace
}  // namespace thistlewick
