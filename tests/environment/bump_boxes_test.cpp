/*
 * Bumps boxes from below, hits them with attackers and follows what drops out of them. A bump
 * starts a short delay, then the box bursts and its drop flies to the witch, whereas a box broken
 * by an attacker leaves nothing. Conditions on the number of frames tie the steps together, so the
 * tests depend on exact timing.
 */
#include "rig.h"

namespace thistlewick {
namespace {

// The top of the witch when she stands on the floor, 40 px above her position.
constexpr double kHeadY = kStandingY - 40;

TEST(BumpBoxes, AJumpFromBelowBurstsEachFourFramesLaterAndItsDropFliesToHer) {
  struct Case {
    const char* box;
    const char* drop;
    const char* once_taken;
  };
  for (const Case& row :
       {Case{"crumbleBOX", "box_coin", "tenpointO"}, Case{"crumbleBOX2", "box_coin", "tenpointO"},
        Case{"livebox_o", "livebox_heart_o", "livecol_o"},
        Case{"crumbleBOXS2", "blue_bonus_o", "jump_plus_o"}}) {
    SCOPED_TRACE(row.box);
    Rig rig = {floor_piece(), witch_at(400), {row.box, 400, kFloorY - 192}};
    rig.press(key::kUp);
    ASSERT_GT(rig.play_until([&] { return rig.first(row.box).y() < kFloorY - 192; }, 30), 0);
    EXPECT_NEAR(rig.first(row.box).y(), kFloorY - 192 - 5.5, 0.5);
    EXPECT_EQ(rig.play_until([&] { return !rig.has(row.box); }), 4);
    EXPECT_EQ(rig.count(row.drop), 1);
    EXPECT_GE(rig.count("obj_breakable_chunk"), 15);
    // She is moved 500 px away so that the drop has to fly. A box_coin homes at 9 px a frame,
    // which takes it some 55 frames, well between the limits of 15 and 100.
    rig.witch().set_x(900);
    EXPECT_GT(rig.play_until([&] { return rig.has(row.once_taken); }, 100), 15);
  }
}

TEST(BumpBoxes, AFallingWitchBumpsNothingAndASecondStrikePutsOffTheOneDrop) {
  Rig rig = {{"crumbleBOX", 400, 200}, witch_at(400, 272)};
  // With a positive vy she is moving down, so the contact must not count as a bump.
  entity(rig.witch()).vy = 1;
  rig.play();
  EXPECT_EQ(rig.first("crumbleBOX").y(), 200);
  for (int strike = 0; strike < 2; ++strike) {
    // A strike may have shifted the box, so her place is worked out from where its underside is
    // now. Her speed is set again too, as the frames in between change it.
    rig.witch().set_y(rig.first("crumbleBOX").bbox().bottom + 40);
    entity(rig.witch()).vy = 0;
    rig.play(2);
  }
  // One strike alone would give the drop in the fifth frame after it, which would be the first
  // frame here. It takes 3, five frames after the second strike, so that strike started the delay
  // anew.
  EXPECT_EQ(rig.play_until([&] { return rig.has("box_coin"); }), 3);
  rig.play(5);
  EXPECT_EQ(rig.count("box_coin"), 1);
}

TEST(BumpBoxes, ADropFallsOnWhileSheIsAwayAndHomesAgainWhenSheIsBack) {
  Rig rig = {floor_piece(), witch_at(1000), {"box_coin", 400, 300}};
  Instance& coin = rig.first("box_coin");
  rig.play(20);
  const Vec2 aim = coin.velocity();
  rig.world.freeze(rig.kind("oPlayer"));
  rig.play(3);
  // With nobody to aim at, the coin keeps its sideways speed and gains 0.4 downwards in each of
  // the 3 frames, 1.2 in all.
  EXPECT_EQ(coin.hspeed, aim.x);
  EXPECT_NEAR(coin.vspeed, aim.y + 3 * 0.4, 1e-9);
  rig.world.unfreeze(rig.kind("oPlayer"));
  rig.play();
  // Taking off that frame's 0.4 leaves exactly 9, so the coin aims afresh and the fall of the
  // frames before is forgotten.
  EXPECT_NEAR(length(coin.velocity() - Vec2{0, 0.4}), 9, 1e-9);
  EXPECT_GT(rig.play_until([&] { return !rig.has("box_coin"); }, 100), 0);
}

TEST(BumpBoxes, OnlyTheirOwnAttackersBreakThemAndThenForNothing) {
  struct Case {
    const char* box;
    const char* attacker;
    bool breaks;
  };
  for (const Case& row : {Case{"crumbleBOX", "wallhitter_o", true}, Case{"crumbleBOX", "wallbreaker_o", true},
                          Case{"crumbleBOX", "shoot6_o", false}, Case{"crumbleBOX2", "shoot6_oL", true},
                          Case{"crumbleBOX2", "shoot3_o", false}, Case{"livebox_o", "wallbreaker_o", false},
                          Case{"LWdeswall1", "wallbreaker_o", true}}) {
    Rig rig = {{row.box, 400, 300}, {row.attacker, 400, 300}};
    rig.play();
    EXPECT_EQ(rig.has(row.box), !row.breaks) << row.box << " and " << row.attacker;
    // Five more frames are longer than the delay after a bump, so a late drop would show up here.
    rig.play(5);
    EXPECT_FALSE(rig.has("box_coin"));
  }
}

TEST(BumpBoxes, TheWallShrugsOffHerBumpsAndWearsDownInAThousandFrames) {
  Rig rig = {floor_piece(), witch_at(400), {"LWdeswall1", 400, kHeadY - 128}};
  rig.play(10);
  EXPECT_FALSE(rig.world.particles.all().empty());
  // Her bumps raise particles, but the wall does not jump up as a box does.
  EXPECT_EQ(rig.first("LWdeswall1").y(), kHeadY - 128);
  rig.create("wallhitter_o", {400, 400});
  // The 1000 frames are counted from the creation of the wallhitter_o. A wallbreaker_o takes the
  // same wall down in a single frame.
  EXPECT_EQ(rig.play_until([&] { return !rig.has("LWdeswall1"); }), 1000);
}

}  // namespace
}  // namespace thistlewick
