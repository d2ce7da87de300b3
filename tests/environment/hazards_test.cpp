/*
 * Checks what hazards do to the witch, and how those that move, flash or spin keep their rhythm.
 * The first tests lay a hazard on her, or fire at it, and look at lives, sparks and shots. The
 * moving ones are put between marker boxes built by above, below and beside, and their steps or
 * angles are gathered over many frames. The rest count frames between flashes or compare angles
 * after a fixed run, so their numbers depend on exactly how many frames have been played.
 */
#include <set>

#include "still_shot.h"

namespace thistlewick {
namespace {

// The edge that faces the hazard lies at y: this box is 32 high and ends there, while the one from
// below starts there. Both reach from x 900 to 1100, around a hazard at 1000.
Thing above(const char* marker, double y) { return {marker, 900, y - 32, 200, 32}; }
Thing below(const char* marker, double y) { return {marker, 900, y, 200, 32}; }
Thing beside(const char* marker, double x) { return {marker, x, 0, 32, 1000}; }

TEST(Hazards, EachCostsOneLifeAndOnlyMoltenRockMakesNoSpark) {
  const std::set<std::string> sparkless = {"meteofallsO", "lavaball_o", "lavafalltopO"};
  for (const char* name : {"fallingstonefalls", "icefalltrap_o2fall", "meteofallsO",     "bombrollsO",
                           "bombpulse_o",       "bomboexplodO",       "stonetrapster_o", "woodSpike_o",
                           "icespiketrap_o",    "icespiketrap2_o",    "sawO_up_down",    "sawhalfOLR",
                           "sawhalfODRL",       "speartrapO",         "speartrapupO",    "fireobj",
                           "woodtrap_o",        "gy_trap1_o",         "elecTrapRO",      "PYenergyUP_o",
                           "lighttrap_o",       "lighttrap2trap_o",   "lightning1_o",    "lavaball_o",
                           "sawchainoO",        "sawchainOD",         "spikeO",          "cavespikeO",
                           "brownspikesO",      "lavafalltopO",       "fire_trap_o_up",  "fire_trap2_o_down",
                           "pyb_shoot2_o",      "by_trap2_s2_o",      "snowballbump_o",  "demonbook_ATA",
                           "demonbook_ATA2"}) {
    Rig rig = {floor_piece(), witch_at(1000)};
    Instance& hazard = rig.create(name, rig.witch().position());
    // A box need not lie evenly about its thing's position, so the centre of the box is what is
    // brought onto her.
    hazard.move_by(rig.witch().position() - hazard.bbox().centre());
    rig.play(3);
    EXPECT_EQ(rig.lives(), 2) << name;
    EXPECT_EQ(rig.has("playerhit_o"), !sparkless.contains(name)) << name;
  }
}

TEST(Hazards, NoShotStopsATrap) {
  for (const char* name :
       {"lighttrap_o", "lightning1_o", "lavaball_o", "spikeO", "sawchainoO", "fire_trap_o_up"}) {
    Rig rig = {{name, 1000, 500}};
    shoot(rig, name, "spellshotA_o");
    // The shot has to be there still as well, which shows that it passes through instead of being
    // used up.
    EXPECT_TRUE(rig.has(name) && rig.has("spellshotA_o")) << name;
  }
}

TEST(MovingHazards, EachShuttlesBetweenItsMarkersAtItsOwnSpeedsForEver) {
  struct Case {
    const char* kind;
    std::vector<Thing> markers;
    // Signed pixels per frame, negative for up or left. A kind may have more than two, as
    // woodSpike_o has -6, 9 and -13.
    std::set<double> speeds;
  };
  const std::vector<Thing> top_and_bottom = {above("topmark_o", 200), below("bottommark_o", 800)};
  const std::vector<Thing> left_and_right = {beside("turnrightmark_o", 700), beside("turnleftmark_o", 1300)};
  const Case cases[] = {
      {"stonetrapster_o", top_and_bottom, {-6, 16}},
      {"woodSpike_o", top_and_bottom, {-6, 9, -13}},
      {"icespiketrap_o", top_and_bottom, {-4, 9, -13}},
      {"icespiketrap2_o", top_and_bottom, {-6, 7}},
      {"sawO_up_down", top_and_bottom, {-3, 3}},
      {"sawhalfOLR", left_and_right, {-6, 6}},
      {"sawhalfODRL", left_and_right, {-6, 6}},
      {"speartrapupO",
       {above("topmark_o", 200), below("bottommark_o", 700), below("topmark_o", 800)},
       {-12, 12}},
      {"speartrapO", {above("ground5_o", 200), floor_piece(0, 1000), floor_piece(1000, 1000)}, {-8, 8}},
  };
  for (const Case& c : cases) {
    std::vector<Thing> things = c.markers;
    things.push_back({c.kind, 1000, 500});
    Rig rig(things);
    const Instance& hazard = rig.first(c.kind);
    std::set<double> speeds;
    for (int frame = 0; frame < 3000; ++frame) {
      const Vec2 before = hazard.position();
      rig.play();
      speeds.insert(hazard.x() - before.x + hazard.y() - before.y);
      // The marks made by above, below and beside face the start from at most 300 pixels away, so
      // 330 leaves some slack but fails a hazard that runs past its mark.
      ASSERT_LT(distance(hazard.position(), {1000, 500}), 330) << c.kind;
    }
    // Equality also rules out rest, as a frame without movement would add 0 to the set.
    EXPECT_EQ(speeds, c.speeds) << c.kind;
  }
}

TEST(MovingHazards, TwoCrusherStonesRaiseOneCloudBetweenThem) {
  Rig rig = {above("topmark_o", 200),
             below("bottommark_o", 640),
             {"stonetrapster_o", 920, 400},
             {"stonetrapster_o", 1080, 400}};
  rig.play_until([&] { return rig.has("LWground_o"); });
  EXPECT_EQ(rig.first("LWground_o").y(), rig.first("stonetrapster_o").y() + 79);
  rig.play(5);
  // Two stones came down, but one cloud is there, and it is the same count some frames later.
  EXPECT_EQ(rig.count("LWground_o"), 1);
  rig.play(20);
  EXPECT_FALSE(rig.has("LWground_o"));
}

TEST(MovingHazards, ASpikeTakesTheSpeedThatASpearHadBeforeItsMarkerTurnedIt) {
  Rig rig = {{"speartrapupO", 1000, 500}, {"woodSpike_o", 1000, 420}, below("topmark_o", 650)};
  rig.play(2);
  EXPECT_EQ(rig.first("speartrapupO").vspeed, -12);
  EXPECT_EQ(rig.first("woodSpike_o").vspeed, 12);
}

TEST(MovingHazards, TheFireJetSlowsAsItFliesAndTurnsHeadFirst) {
  // The marks are the other way up than for the shuttles above: bottommark_o is overhead and
  // topmark_o is below.
  Rig rig = {above("bottommark_o", 200), below("topmark_o", 800), {"fireobj", 1000, 700}};
  const Instance& jet = rig.first("fireobj");
  rig.play(50);
  EXPECT_NEAR(jet.vspeed, -7.5, 1e-9);
  rig.play_until([&] { return jet.yscale() < 0; });
  EXPECT_EQ(jet.vspeed, 7);
  rig.play_until([&] { return jet.yscale() > 0; });
  EXPECT_EQ(jet.vspeed, -7);
  EXPECT_GT(jet.y(), 750);
}

TEST(MovingHazards, APendulumSwingsAsFarOneWayAsTheOther) {
  for (const char* kind : {"woodtrap_o", "gy_trap1_o"}) {
    // The room is even on both sides of x 1000: the left marker ends at 760 + 32 = 792 and the
    // right one starts at 1208, each 208 away. The exact mirror check below relies on that.
    Rig rig = {beside("turnrightmark_o", 760), beside("turnleftmark_o", 1208), {kind, 1000, 200}};
    std::set<double> angles;
    for (int frame = 0; frame < 1000; ++frame) {
      rig.play();
      angles.insert(rig.first(kind).angle());
    }
    EXPECT_NEAR(*angles.rbegin(), 50, 5) << kind;
    EXPECT_EQ(*angles.begin(), -*angles.rbegin()) << kind;
  }
}

TEST(MovingHazards, EmittersSendABoltEveryNinetyFramesAsFarAsItsMarker) {
  Rig rig = {{"PYenergyspawnLR_o", 100, 900},
             beside("turnleftmark_o", 420),
             {"PYenergyUPspawn_o", 1000, 520},
             above("turnrightmark_o", 200)};
  const auto bolts = [&] { return rig.count("elecTrapRO") + rig.count("PYenergyUP_o"); };
  EXPECT_EQ(rig.play_until([&] { return bolts() == 2; }), 90);
  // Both bolts have 320 pixels to go, from 100 to 420 and from 520 up to 200, and are gone after
  // 60 frames. The next pair comes 30 later, which completes the 90.
  EXPECT_EQ(rig.play_until([&] { return bolts() == 0; }), 60);
  EXPECT_EQ(rig.play_until([&] { return bolts() == 2; }), 30);
}

TEST(FixedHazards, FlashesOfOneKindKeepInStepAfterTheirSourcesBrighten) {
  struct Case {
    const char* source;
    const char* flash;
    int dark_frames;
  };
  for (const Case& c :
       {Case{"lighttrapCNTRL", "lighttrap_o", 45}, Case{"lighttap2_o", "lighttrap2trap_o", 45},
        Case{"lightning1CNTRL", "lightning1_o", 120}}) {
    Rig rig = {{c.source, 500, 400}, {c.source, 900, 400}};
    for (int cycle = 0; cycle < 3; ++cycle) {
      rig.play();
      EXPECT_EQ(rig.first(c.source).frame, 0);
      // With the frame before and the one after, these make up dark_frames: 1 + 43 + 1 = 45.
      rig.play(c.dark_frames - 2);
      EXPECT_EQ(rig.first(c.source).frame, 3);
      EXPECT_EQ(rig.count(c.flash), 0);
      rig.play();
      EXPECT_EQ(rig.count(c.flash), 2);
      ASSERT_GT(rig.play_until([&] { return !rig.has(c.flash); }, 30), 0);
    }
  }
}

TEST(FixedHazards, SpinningThingsTurnAtTheirOwnRatesAndBladesStayWithTheirHubs) {
  Rig rig = {{"sawchainoO", 100, 400},
             {"sawchainOD", 100, 400},
             {"lavaball_o", 100, 400},
             {"fire_trap_o_up", 500, 400},
             {"fire_trap2_o_down", 900, 400}};
  for (int frame = 0; frame < 100; ++frame) {
    // The source is moved a pixel before each frame, from 500 to 600 in all, so that the check for
    // x 600 shows its blade following.
    rig.first("fire_trap_o_up").move_by({1, 0});
    rig.play();
  }
  const std::pair<const char*, double> angles[] = {
      {"sawchainoO", -300},  {"sawchainOD", 300},      {"lavaball_o", -100},        {"fire_trap_o_up", 230},
      {"pyb_shoot2_o", 230}, {"py_trapshoot2_o", 230}, {"fire_trap2_o_down", -230}, {"by_trap2_s1_o", -230}};
  // Angles are not wrapped: 100 frames at -3 read -300. The tolerance takes up the rounding from
  // adding 2.3 a hundred times.
  for (const auto& [kind, angle] : angles) EXPECT_NEAR(rig.first(kind).angle(), angle, 1e-6) << kind;
  EXPECT_EQ(rig.first("py_trapshoot2_o").x(), 600);
  EXPECT_EQ(rig.first("by_trap2_s2_o").x(), 900);
}

TEST(FixedHazards, SheSinksSlowlyThroughThePushDownZoneAndCannotJumpOutOfIt) {
  Rig rig = {floor_piece(), witch_at(1000, kStandingY - 100), {"playerdown_o", 900, 300, 200, 340}};
  rig.play(25);
  // She sinks two pixels a frame, so 25 frames cover 50 of the 100. The next 30 are more than the
  // rest needs, and she is on the floor when the jump is pressed.
  EXPECT_EQ(rig.witch().y(), kStandingY - 50);
  rig.play(30);
  rig.press(key::kUp);
  EXPECT_EQ(rig.witch().y(), kStandingY);
}

}  // namespace
}  // namespace thistlewick
