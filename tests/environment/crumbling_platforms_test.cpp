/*
 * Puts the witch on, beside or under platforms that give way and counts the frames until they do.
 * A touch from above starts a countdown, the platform shakes or cracks, then changes kind and
 * falls. Since the name changes with the kind, the tests hold on to the instance itself to follow
 * the fall.
 */
#include "rig.h"

namespace thistlewick {
namespace {

// The platform is 128 px wide with its top at y 300. Her place at x 464 is its middle, and y 252
// puts her feet on that top.
Thing under_her_feet(const char* kind) { return {kind, 400, 300, 128, 32}; }
const Thing kWitchOnTop = witch_at(464, 252);

TEST(CrumblingPlatforms, OneTouchShakesItFromFrame2AndDropsItAtFrame30IntoTheKillZone) {
  for (const char* name : {"PyCrumbPlatO1", "GYcrumbleplat1", "rfTreeFall1O", "casplatfallO_1",
                           "pymidfallsCNTO", "pyleftfallsCNTO", "PYfallsCONTroR", "LWdesG1", "LWdesG2"}) {
    SCOPED_TRACE(name);
    Rig rig = {kWitchOnTop, under_her_feet(name), floor_piece(), {"killzone_o", 0, 900, 1000, 32}};
    const Instance& platform = rig.first(name);
    const Handle handle = platform.handle();
    rig.play();
    // She leaves after a single frame, so the rest must run on from that one touch.
    rig.witch().move_to({2000, kStandingY});
    rig.play();
    EXPECT_EQ(platform.position(), platform.start_position());
    double strayed = 0;
    // Frames are counted from 0: two have been played, this loop plays 2 to 29, and the one after
    // it is frame 30, when the kind changes.
    for (int frame = 2; frame < 30; ++frame) {
      rig.play();
      strayed += distance(platform.position(), platform.start_position());
    }
    EXPECT_TRUE(rig.has(name));
    EXPECT_GT(strayed, 0);
    rig.play();
    EXPECT_FALSE(rig.has(name));
    rig.play(20);
    // It has fallen 200 px in 20 frames. By then it has either turned by 60 degrees or reached the
    // last frame of its animation, depending on the kind.
    EXPECT_EQ(platform.y(), platform.start_position().y + 200);
    EXPECT_TRUE(platform.angle() == 60 || platform.whole_frame() == platform.frame_count() - 1);
    rig.play(45);
    // The handle shows that the instance itself is gone, which its old name could not, as that
    // vanished when the fall began.
    EXPECT_EQ(rig.world.find(handle), nullptr);
  }
}

TEST(CrumblingPlatforms, StayingOnItDoesNotPutOffTheFallButHerAbsenceDoes) {
  Rig stays = {kWitchOnTop, under_her_feet("PyCrumbPlatO1")};
  EXPECT_EQ(stays.play_until([&] { return stays.has("PYCrumblePlatO2"); }), 31);

  Rig reads = {kWitchOnTop, under_her_feet("PyCrumbPlatO1")};
  reads.play();
  reads.world.freeze(reads.kind("oPlayer"));
  // 60 frames are far more than the usual 31, yet the platform neither shakes nor falls while she
  // is frozen. The fall comes in the first frame with her back.
  reads.play(60);
  EXPECT_EQ(reads.first("PyCrumbPlatO1").x(), 400);
  reads.world.unfreeze(reads.kind("oPlayer"));
  reads.play();
  EXPECT_TRUE(reads.has("PYCrumblePlatO2"));
}

TEST(CrumblingPlatforms, HerSideAndHerHeadStartNothing) {
  Rig rig = {
      floor_piece(), witch_at(380), {"PyCrumbPlatO1", 400, 580}, {"iceblock1_o", 340, kStandingY - 40 - 64}};
  rig.play(60);
  EXPECT_TRUE(rig.has("PyCrumbPlatO1") && rig.has("iceblock1_o"));
}

TEST(CrumblingPlatforms, IceCracksEverySevenFramesAndThenFallsOutOfTheRoom) {
  Rig rig = {kWitchOnTop, {"iceblock1_o", 432, 300}};
  const Instance& ice = rig.first("iceblock1_o");
  EXPECT_EQ(rig.play_until([&] { return rig.has("iceblock1_o2"); }), 1);
  EXPECT_EQ(rig.play_until([&] { return rig.has("iceblock2_o"); }), 7);
  EXPECT_EQ(rig.play_until([&] { return rig.has("iceblock3_o"); }), 7);
  // The cracked stages still carry her at the same height.
  EXPECT_EQ(rig.witch().y(), 252);
  EXPECT_EQ(rig.play_until([&] { return ice.y() > 300; }), 7);
  rig.play(70);
  EXPECT_FALSE(rig.has("iceblock3_o"));
}

}  // namespace
}  // namespace thistlewick
