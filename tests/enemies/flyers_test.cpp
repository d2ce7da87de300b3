// The enemies of the air: those that home in on the witch, and those that hang from the ceiling.

#include "core/targets.h"
#include "rig.h"

namespace thistlewick {
namespace {

constexpr double kWitchX = 2000;

// Each case builds a fresh room and plays a single frame. Offsets are taken from her standing
// height with y growing downward, so {150, -400} lies above her and to the right. The two
// icebathangs_o cases pin the edge of its window: it wakes at 399 above her and not at 400.
TEST(Flyers, EachWakesOnlyInItsOwnWindow) {
  struct Case {
    const char* kind;
    Vec2 from_her;
    bool wakes;
  };
  for (const Case& c : {Case{"bat3_fly_o", {150, -400}, true}, Case{"bat3_fly_o", {0, -200}, false},
                        Case{"bat3_fly_o", {-150, -200}, false}, Case{"bat3_fly_o", {150, 100}, false},
                        Case{"ghostbat_fly_o", {-300, -300}, true}, Case{"ghost_fly_O", {300, 250}, false},
                        Case{"orbbat_fly_o", {300, -300}, false}, Case{"icebathangs_o", {300, -399}, true},
                        Case{"icebathangs_o", {300, -400}, false}}) {
    Rig rig = {floor_piece(), witch_at(kWitchX), {c.kind, kWitchX + c.from_her.x, kStandingY + c.from_her.y}};
    rig.play();
    // Waking turns the enemy into another kind, so the absence of the sleeping kind is the proof.
    EXPECT_EQ(!rig.has(c.kind), c.wakes) << c.kind << " at " << c.from_her.x << ", " << c.from_her.y;
  }
}

TEST(Flyers, OneFliesForWhereSheWasAndAimsAnewEvery45Frames) {
  Rig rig = {floor_piece(), witch_at(kWitchX), {"ghost_fly_O", kWitchX + 400, kStandingY - 300}};
  const Instance& ghost = rig.first("ghost_fly_O");
  rig.play();
  // The first frame has fixed its aim, so moving her now must change nothing for 44 more frames.
  // The ghost starts 400 to her right and 300 above, a distance of 500, and its speed of 4 splits
  // into -4 * 400 / 500 = -3.2 and 4 * 300 / 500 = 2.4.
  rig.witch().set_x(kWitchX + 1000);
  rig.play(44);
  EXPECT_NEAR(ghost.hspeed, -3.2, 1e-9);
  EXPECT_NEAR(ghost.vspeed, 2.4, 1e-9);
  rig.play();
  EXPECT_GT(ghost.hspeed, 3);
  EXPECT_EQ(ghost.xscale(), -1) << "it is drawn facing left";
}

TEST(Flyers, TheGhostGoesUpInOnePuffOfSmoke) {
  Rig rig = {{"ghost_fly_O", 500, 300}};
  breakable(rig.first("ghost_fly_O")).hp = 1;
  ASSERT_GT(rig.play_until([&] { return rig.has("ghost_smoke_o"); }), 0);
  // A puff made again as the death goes on would show up here as a count above 1.
  rig.play(6);
  ASSERT_EQ(rig.count("ghost_smoke_o"), 1);
  EXPECT_EQ(rig.first("ghost_smoke_o").position(), (Vec2{500, 300}));
  rig.play(30);
  EXPECT_FALSE(rig.has("ghost_dies_o") || rig.has("ghost_smoke_o"));
}

Rig under_ice_bat() { return {floor_piece(), witch_at(kWitchX), {"icebathangs_o", kWitchX + 300, 250}}; }

TEST(IceBat, WakesDropsBreaksOutAndHuntsHerDown) {
  Rig rig = under_ice_bat();
  // The states must come in this order. play_until gives -1 when its frames run out, so a step
  // that is skipped or late fails under its own name.
  for (const char* state : {"icebatwake_o", "icebatfalls_o", "icebatturns_o", "batflies_o"}) {
    ASSERT_GT(rig.play_until([&] { return rig.has(state); }, 200), 0) << state;
  }
  const Instance& bat = rig.first("batflies_o");
  // It lets go at 250 and levels out about 170 lower, near 420, with its fall speed cleared.
  EXPECT_NEAR(bat.y(), 250 + 170, 10);
  EXPECT_EQ(bat.vspeed, 0);
  EXPECT_EQ(bat.depth, -2) << "as it fell";
  rig.play(45);
  EXPECT_NEAR(bat.speed(), 6, 1e-9);
  EXPECT_GT(rig.play_until([&] { return rig.lives() < kFullLives; }, 60), 0);
}

TEST(IceBat, OnlyTheFreeSpellsChipItsIceAndAnythingKillsItOnTheWing) {
  struct Case {
    const char* state;
    const char* shot;
    int shots;
    bool survives;
  };
  // All shots of a case start in one spot beside the bat and get two frames to land. Three
  // shoot_obj leave the falling bat alive and a fourth ends it, while four of them do not end it
  // as it hangs.
  for (const Case& c :
       {Case{"icebathangs_o", "shoot_obj", 4, true}, Case{"icebatfalls_o", "shoot6_o", 4, true},
        Case{"icebatfalls_o", "shoot_obj", 3, true}, Case{"icebatfalls_o", "shoot_obj", 4, false},
        Case{"batflies_o", "shoot3_o", 1, false}, Case{"batflies_o", "batkill_o", 1, false}}) {
    Rig rig = {{c.state, 500, 300}};
    for (int i = 0; i < c.shots; ++i) rig.create(c.shot, {490, 300});
    rig.play(2);
    EXPECT_EQ(rig.has(c.state), c.survives) << c.state << ", " << c.shots << " of " << c.shot;
  }
}

TEST(IceBat, OnTheWingOneCastOrOneStompIsTheEndOfIt) {
  Rig shot = {floor_piece(), witch_at(kWitchX), {"batflies_o", kWitchX + 300, kStandingY}};
  shot.press(key::kSpace);
  // She starts 150 above standing height, right over the bat, so her fall brings the stomp.
  Rig stomped = {floor_piece(), witch_at(kWitchX, kStandingY - 150), {"batflies_o", kWitchX, kStandingY}};
  for (Rig* rig : {&shot, &stomped}) {
    EXPECT_GT(rig->play_until([&] { return rig->has("batdies_o"); }, 40), 0);
    EXPECT_EQ(rig->lives(), kFullLives);
  }
  EXPECT_EQ(stomped.times_played("snd_onenemy"), 1);
}

TEST(IceBat, OnceWokenItBreaksOutEvenWithHerGone) {
  Rig rig = under_ice_bat();
  rig.play();
  // She goes after the first frame, when the bat has already been woken. The rest must run without
  // a target, and once on the wing with nobody to chase the bat keeps still.
  rig.world.destroy(rig.witch());
  ASSERT_GT(rig.play_until([&] { return rig.has("batflies_o"); }, 200), 0);
  rig.play(100);
  EXPECT_EQ(rig.first("batflies_o").speed(), 0);
}

Rig under_spider(const std::string& kind = "spiderhang_purple_o") {
  return {floor_piece(), witch_at(kWitchX), {"faden_o", kWitchX + 500, 240}, {kind, kWitchX + 500, 240}};
}

TEST(HangingSpider, RidesItsThreadAndEveryMuzzleBecomesAShot) {
  Rig rig = under_spider();
  const Instance& spider = rig.first("spiderhang_purple_o");
  std::map<uint32_t, int> shots;
  double lowest = 0;
  for (int frame = 0; frame < 152 * 5; ++frame) {
    // Set again before each frame, so that it cannot lapse during the 760 frames and let a hit
    // disturb the ride.
    player(rig.witch()).invincible = true;
    rig.play();
    lowest = std::max(lowest, spider.y());
    // A shot can be in the room for many frames, so shots are told apart by handle id; try_emplace
    // ignores an id it already holds.
    for (const Instance* shot : rig.all("spiderhang_shoot_o")) shots.try_emplace(shot->handle().id, frame);
  }
  EXPECT_TRUE(rig.has("faden_o"));
  EXPECT_NEAR(lowest, 240 + 304, 1e-6);
  EXPECT_EQ(shots.size(), 5) << "one on each trip down";
}

TEST(HangingSpider, TheEagerOneSpitsAtOnceAndThenHangsLikeTheOthers) {
  Rig rig = under_spider("spiderhanf_purple2_o");
  rig.play(40);
  EXPECT_EQ(rig.count("spiderhang_shoot_o"), 1);
  EXPECT_EQ(rig.name_of(rig.first("spiderhang_purple_o")), "spiderhang_purple_o");
  EXPECT_TRUE(rig.has("faden_o"));
}

TEST(HangingSpider, HerTouchCutsTheThreadAndTheShotComesToNothing) {
  Rig rig = under_spider("spiderhanf_purple2_o");
  rig.witch().move_to({kWitchX + 500, 100});
  rig.play();
  EXPECT_TRUE(rig.has("faden_o"));
  rig.play(2);
  EXPECT_FALSE(rig.has("faden_o"));
  EXPECT_TRUE(rig.has("spider_falls_purple_o"));
  // The 150 frames also give the falling spider time to leave the room, which the next check
  // relies on.
  EXPECT_EQ(rig.play_until([&] { return rig.has("spiderhang_shoot_o"); }, 150), -1);
  EXPECT_FALSE(rig.has("spider_falls_purple_o"));
  EXPECT_EQ(rig.lives(), kFullLives);
}

TEST(HangingSpider, AThreadSnapsWithoutItsOwnSpider) {
  Rig rig = {{"faden_o", 500, 240},
             {"spiderhang_purple_o", 500, 240},
             {"faden_o", 700, 240},
             {"spiderhang_purple_o", 700, 240}};
  breakable(rig.first("spiderhang_purple_o")).hp = 0;
  rig.play(2);
  ASSERT_EQ(rig.count("faden_o"), 1);
  EXPECT_EQ(rig.first("faden_o").x(), 700);
}

}  // namespace
}  // namespace thistlewick
