/*
 * Sets off falling stones, icicles, meteors and bombs near a witch in small rooms and checks when
 * each one drops, what stops it and what it leaves behind. Each test fills a Rig with things, runs
 * it frame by frame through play or play_until, and then asks which kinds exist and where. A trap
 * that goes off vanishes and something of another kind falls in its place, so the tests look for
 * the two by separate names.
 */
#include "still_shot.h"

namespace thistlewick {
namespace {

constexpr double kTrapX = 1000;

// She stands where she sets the trap off but is not hit by it.
Thing witch_beside_trap() { return witch_at(kTrapX - 112); }
Thing slab_under_trap() { return {"newSTplatO", kTrapX - 96, kFloorY}; }

TEST(DropTraps, ATriggerGoesOffWithinItsSpanFromEitherSideAndOnlyAnIcicleMindsTheHeight) {
  struct Case {
    const char* trap;
    // Offset of the trap from her, with y growing downwards. Both ends of the span count: a stone
    // trap 112 to her right or 144 to her left goes off, and one a pixel farther does not.
    Vec2 from_witch;
    bool faces_left;
    bool drops;
  };
  const Case cases[] = {
      {"fallingstone", {113, -300}, false, false},  {"fallingstone", {112, -300}, false, true},
      {"fallingstone", {-144, -300}, false, true},  {"fallingstone", {-145, -300}, false, false},
      {"bombCNTRL", {-130, -300}, true, true},      {"bombCNTRL", {-111, -300}, true, false},
      {"MeteorCNTRL", {50, 300}, false, true},      {"icefalltrap_o1", {50, -599}, false, true},
      {"icefalltrap_o1", {50, -600}, false, false}, {"icefalltrap_o1", {100, 0}, false, false},
      {"icefalltrap_o1", {-130, -300}, true, true},
  };
  for (const Case& c : cases) {
    Rig rig = {floor_piece(), witch_at(1000), {c.trap, 1000 + c.from_witch.x, kStandingY + c.from_witch.y}};
    rig.witch().set_xscale(c.faces_left ? -1 : 1);
    rig.play();
    EXPECT_EQ(!rig.has(c.trap), c.drops) << c.trap << " at " << c.from_witch.x << ", " << c.from_witch.y;
  }
}

TEST(DropTraps, AStoneSticksInASlabAndTwoShotsLeaveRubbleOnTheFloor) {
  Rig rig = {floor_piece(), slab_under_trap(), witch_beside_trap(), {"fallingstone", kTrapX, 200}};
  rig.play(10);
  // The fall is 9 pixels a frame and begins in the frame in which the trap goes off: 200 + 10 * 9
  // = 290.
  EXPECT_EQ(rig.first("fallingstonefalls").y(), 290);
  rig.play(100);
  EXPECT_EQ(rig.first("Fallingstonesticks").bbox().bottom, kFloorY);

  rig.witch().set_x(kTrapX);
  shoot(rig, "Fallingstonesticks");
  shoot(rig, "Fallingstonesticks");
  rig.play(10);
  EXPECT_EQ(rig.first("lilstonesplatO").bbox().bottom, kFloorY);
  EXPECT_EQ(rig.lives(), 3);
}

TEST(DropTraps, AStuckStoneThatOneHeavyShotTakesPastNoughtStaysForGood) {
  Rig rig = {floor_piece(), {"Fallingstonesticks", kTrapX, kFloorY - 40}};
  shoot(rig, "Fallingstonesticks", "spellshotA_o");
  rig.play(10);
  EXPECT_TRUE(rig.has("Fallingstonesticks"));
  EXPECT_FALSE(rig.has("lilstonesplatO"));
}

TEST(DropTraps, PlainGroundStopsNeitherStoneNorIcicleNorMeteor) {
  for (const char* falling : {"fallingstonefalls", "icefalltrap_o2fall", "meteofallsO"}) {
    Rig rig = {floor_piece(), {falling, kTrapX, 200}};
    rig.play(80);
    EXPECT_EQ(rig.first(falling).y(), 920) << falling;
    // The fall kept its pace through the floor, 200 + 80 * 9 = 920. Thirty more frames would carry
    // it to 1190, so it has to meet this zone on the way.
    rig.create("killzone_o", {kTrapX, 1000});
    rig.play(30);
    EXPECT_FALSE(rig.has(falling)) << falling;
  }
}

TEST(DropTraps, AnIcicleShattersOnceOnASlabOrACoinBox) {
  for (const Thing& obstacle : {slab_under_trap(), Thing{"crumbleBOX2", kTrapX - 32, 500, 64, 64}}) {
    Rig rig = {obstacle, {"icefalltrap_o2fall", kTrapX, 200}};
    rig.play_until([&] { return !rig.has("icefalltrap_o2fall"); });
    EXPECT_GE(rig.count("obj_breakable_chunk"), 84);
    // The upper bound catches a second shattering, which would leave at least 2 * 84 = 168 chunks.
    EXPECT_LE(rig.count("obj_breakable_chunk"), 150);
  }
}

TEST(DropTraps, WhatIsFallingCanBeShotDownAndAShotBombNeverExplodes) {
  for (const char* falling : {"fallingstonefalls", "icefalltrap_o2fall", "meteofallsO", "bombrollsO"}) {
    Rig rig = {floor_piece(), {falling, kTrapX, 200}};
    shoot(rig, falling);
    EXPECT_FALSE(rig.has(falling)) << falling;
    // play_until gives -1 when its frame limit runs out before the condition holds.
    EXPECT_EQ(rig.play_until([&] { return rig.has("bomboexplodO"); }, 150), -1);
  }
}

TEST(DropTraps, ABombLandsPulsesAndBlowsUpWhereItLies) {
  Rig rig = {floor_piece(), slab_under_trap(), witch_beside_trap(), {"bombCNTRL", kTrapX, 300}};
  EXPECT_EQ(rig.play_until([&] { return rig.has("bombpulse_o"); }), 60);
  const double angle = rig.first("bombpulse_o").angle();
  rig.play(30);
  EXPECT_EQ(rig.first("bombpulse_o").angle() - angle, 30);
  // Thirty frames have passed since the pulse appeared, so it lasts 40 in all.
  EXPECT_EQ(rig.play_until([&] { return rig.has("bomboexplodO"); }), 10);

  rig.play(5);
  EXPECT_NEAR(rig.first("bomboexplodO").y(), kFloorY - 24, 2);
  EXPECT_EQ(rig.first("bomboexplodO").bbox().width(), 152);
  EXPECT_EQ(rig.lives(), 3);
  // At 888 she stood clear of the blast, but at 918 it reaches her. It costs her one life,
  // although it goes on for 15 more frames.
  rig.witch().move_by({30, 0});
  EXPECT_EQ(rig.play_until([&] { return !rig.has("bomboexplodO"); }), 15);
  EXPECT_EQ(rig.lives(), 2);
}

TEST(DropTraps, ABombGoesOffOnHerEvenWhileSheCannotBeHurt) {
  Rig rig = {floor_piece(), witch_at(kTrapX), {"invincible_o"}, {"bombCNTRL", kTrapX, 400}};
  rig.play(20);
  EXPECT_TRUE(rig.has("bomboexplodO"));
  EXPECT_EQ(rig.lives(), 3);
}

}  // namespace
}  // namespace thistlewick
