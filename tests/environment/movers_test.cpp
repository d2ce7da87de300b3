/*
 * Checks platforms that follow paths, rails, switches, bounces and circles, and what they do to a
 * witch who stands on them, is pushed by them or clings to them. Most tests put a mover and
 * perhaps a solid into a Rig, play a counted number of frames and compare positions exactly, since
 * movement is meant to come out in whole pixels. Speeds are in pixels per frame, so an expected
 * place is the start plus frames times speed, cut off at a path's end or at a solid.
 */
#include "environment/path_movers.h"
#include "rig.h"

namespace thistlewick {
namespace {

const Rig::Options kTallRoom = {.size = {9000, 6000}};

// One pixel above it, so that she lands.
void put_on(Instance& witch, const Instance& platform) {
  witch.move_to({platform.bbox().centre().x, platform.bbox().top - 49});
  entity(witch).vy = 6;
}

TEST(Movers, SheRidesEverySortForAThousandFramesWithoutSlidingSinkingOrJittering) {
  // The two rails cross around 2000, 1200, where every mover under test is placed, so that there
  // is a rail along either axis.
  const Thing across = {"oParRail", 1600, 1200, 800, 32};
  const Thing upright = {"oParRail", 1984, 800, 32, 800};
  for (const char* name :
       {"oPathMover", "opathmoveUL", "desMOVDU", "desMOVcircle", "desmovcirc2", "bigTreePlatMov1",
        "ghost_table_LtoR_o", "PYmoveRD_o", "py_trapwalltoUP_o", "RFlog3_o1", "oRailMoverH", "oRailMoverV",
        "oSwitchMoverH", "oSwitchMoverV", "oBounceMover", "oCircleMover"}) {
    for (const bool she_moves_first : {true, false}) {
      SCOPED_TRACE(name);
      std::vector<Thing> things = {
          witch_at(0, 0),
          across,
          upright,
          {.type = name, .x = 2000, .y = 1200, .properties = {{"vx", "3"}, {"vy", "2.5"}}}};
      // She is first in the list, and reversing it puts her last. Riding has to be exact in both
      // orders.
      if (!she_moves_first) std::ranges::reverse(things);
      Rig rig(things, kTallRoom);
      const Instance& platform = rig.first(name);
      put_on(rig.witch(), platform);
      ASSERT_GT(rig.play_until([&] { return entity(rig.witch()).platformTarget == platform.handle(); }, 20),
                0);

      const Vec2 seat = rig.witch().position() - platform.position();
      double farthest = 0;
      for (int frame = 0; frame < 1000; ++frame) {
        rig.play();
        // Compared without a tolerance, so that lagging by a single pixel in a single frame fails.
        ASSERT_EQ(rig.witch().position() - platform.position(), seat) << frame;
        ASSERT_EQ(rig.witch().bbox().bottom, platform.bbox().top);
        farthest = std::max(farthest, distance(platform.position(), platform.start_position()));
      }
      // A platform that stood still would pass the checks above. Eight pixels is the whole travel
      // of oBounceMover.
      EXPECT_GE(farthest, 8);
    }
  }
}

TEST(Movers, APathMoverSpendsItsSpeedInWholePixelsAndTurnsAtBothEndsWithoutAPause) {
  Rig rig = {{"oPathMover", 100, 100}};
  const Instance& platform = rig.first("oPathMover");
  for (int frame = 1; frame < 110; ++frame) {
    rig.play();
    ASSERT_EQ(platform.x(), std::round(platform.x()));
    ASSERT_NEAR(platform.x(), 100 + 3.5 * frame, 0.5);
  }
  // The 110th step would reach 100 + 385 = 485, one pixel past the end at 484. It is cut short
  // there and the extra pixel is dropped: two full steps of 3.5 back give 477, and 108 more cover
  // the rest.
  rig.play();
  EXPECT_EQ(platform.x(), 484);
  rig.play(2);
  EXPECT_EQ(platform.x(), 477);
  rig.play(108);
  EXPECT_EQ(platform.x(), 100);
}

TEST(Movers, APathMoverRestsWhenPausedAtTheEndOfAOneWayTripAndOnAPathOfNoLength) {
  Rig rig = {{"oPathMover", 100, 100}};
  Instance& platform = rig.first("oPathMover");
  path_mover(platform).pMov = false;
  rig.play(10);
  EXPECT_EQ(platform.x(), 100);

  path_mover(platform).pMov = true;
  path_mover(platform).reverse = false;
  rig.play(300);
  EXPECT_EQ(platform.x(), 484);

  // Assigning a whole new value puts the fields not named here, pMov and reverse among them, back
  // to their defaults. The path is named so that it survives.
  path_mover(platform) = {.path = path_mover(platform).path, .pSpd = 4};
  rig.world.edit_path(path_mover(platform).path).remove_last_point();
  rig.play(10);
  EXPECT_EQ(platform.position(), (Vec2{484, 100}));
}

TEST(Movers, PixelsLostAtASolidAreNeverMadeUp) {
  Rig rig = {{"oPathMover2", 1000, 100}, {"ground", 1476, 0, 64, 256}};
  rig.play(96);
  EXPECT_EQ(rig.first("oPathMover2").bbox().right, 1476);
  // It reached 1284 and lost 100 of its 384 pixels at the solid, yet it takes the full 384 back:
  // 1284 - 384 = 900, short of its start at 1000.
  rig.play(96);
  EXPECT_EQ(rig.first("oPathMover2").x(), 900);
}

TEST(Movers, ItPushesHerAheadAsFarAsItGoes) {
  Rig rig = {floor_piece(), witch_at(340), {"oPathMover2", 100, 580}};
  rig.play(40);
  // Forty frames at 4 pixels move it by 160, and its width of 192 gives the edge that she is
  // pushed by.
  EXPECT_EQ(rig.witch().bbox().left, 100 + 192 + 160);
  EXPECT_EQ(rig.witch().bbox().bottom, kFloorY);
}

// Pressed into terrain, she is squeezed out to the nearest free place a few pixels away, or crushed where
// there is none. Each room has the long floor.
TEST(Movers, AMoverNeverLeavesHerInsideTerrainButSqueezesHerOutOrCrushesHer) {
  struct Case {
    const char* what;
    Thing platform;
    double witch_x;
    double witch_y;
    std::optional<Thing> terrain;
    std::optional<double> freed_left;  // where she is left, beside it; else crushed
    double crushed_x = 0;              // where her figure falls from
  };
  const Thing wall = {"ground", 500, 300, 64, 340};
  const Thing kerb = {"ground", 500, kFloorY - 12, 64, 12};
  const Thing ceiling = {"ground", 0, 300, 400, 32};
  const Thing pusher = {"OpathSR", 100, 580};
  const Thing lift = {"opathmovUR", 100, 600};
  const Thing press = {"plat_UP", 100, 400};
  // For the lift and the press, the mover's right edge at 100 + 192 = 292 decides. At x 196 she is
  // at its middle and has no way out, while at 302 she hangs over the edge and is put down beside
  // it. The pusher covers 160 * 4 = 640 pixels, and the kerb, 12 high, does not hold her.
  for (const Case& row : {
           Case{"pushed into a wall", pusher, 340, kStandingY, wall, {}, 481},
           Case{"pushed over a kerb", pusher, 340, kStandingY, kerb, 100 + 640 + 192},
           Case{"lifted into a ceiling", lift, 196, 552, ceiling, {}, 196},
           Case{"lifted with a foot over the edge", lift, 302, 552, ceiling, 292},
           Case{"pressed into the floor", press, 196, kStandingY, {}, {}, 196},
           Case{"pressed with a foot outside", press, 302, kStandingY, {}, 292},
       }) {
    SCOPED_TRACE(row.what);
    std::vector<Thing> things = {floor_piece(), row.platform, witch_at(row.witch_x, row.witch_y)};
    if (row.terrain) things.push_back(*row.terrain);
    Rig rig(things);
    rig.play(160);  // the push to the end of its way
    if (row.freed_left) {
      ASSERT_TRUE(rig.has("oPlayer"));
      EXPECT_EQ(rig.witch().bbox().left, *row.freed_left);
      EXPECT_EQ(rig.witch().bbox().bottom, kFloorY);
    } else {
      EXPECT_FALSE(rig.has("oPlayer"));
      EXPECT_EQ(rig.count("oPlayer_dies_o"), 1);
      for (const Instance* figure : rig.all("oPlayer_dies_o")) EXPECT_EQ(figure->x(), row.crushed_x);
    }
  }
}

TEST(Movers, OnlyMoversThatDragTakeAClingingWitchAlong) {
  const auto distance_dragged = [](const Thing& platform) {
    Rig rig = {floor_piece(), witch_at(480), platform, {"oParRail", 0, 580, 2000, 32}};
    rig.play(20);
    return rig.witch().x() - 480;
  };
  // Twenty frames at 4 pixels give 80, but a mover one pixel farther off leaves her alone. The
  // rail mover's x of 564 is 500 plus half of its width of 128, and it has the same speed, yet it
  // does not drag.
  EXPECT_EQ(distance_dragged({"oPathMover2", 500, 580}), 80);
  EXPECT_EQ(distance_dragged({"oPathMover2", 501, 580}), 0);
  EXPECT_EQ(distance_dragged({.type = "oRailMoverH", .x = 564, .y = 580, .properties = {{"vx", "4"}}}), 0);
}

TEST(Movers, ASolidBesideOrUnderHerTakesHerOffTheMover) {
  Rig swept = {witch_at(200, 251), {"oPathMover2", 100, 300}, {"ground", 300, 200, 32, 64}};
  swept.play(30);
  EXPECT_EQ(swept.witch().bbox().right, 300);

  Rig set_down = {witch_at(290, 252), {"plat_UP", 100, 300}, {"ground", 292, 340, 200, 64}};
  // The mover sinks 4 pixels a frame, from 300 to 420, and she is left on the block whose top is
  // at 340.
  set_down.play(30);
  EXPECT_EQ(set_down.witch().bbox().bottom, 340);
  EXPECT_EQ(set_down.first("plat_UP").y(), 420);
}

TEST(Movers, ItsUndersidePushesHerDownAndPullsHerUp) {
  for (const auto& [name, moved] : {std::pair{"plat_UP", 4}, {"opathmovUR", -4}}) {
    // The mover is 32 high, so its underside starts at kStandingY - 40. Its first step of 4 pixels
    // already carries her.
    Rig rig = {{"rock_shelf_o", 136, kFloorY}, witch_at(200), {name, 100, kStandingY - 40 - 32}};
    rig.play();
    EXPECT_EQ(rig.witch().y(), kStandingY + moved) << name;
  }
}

TEST(Movers, ALiftJumpsBackAtItsMarkerAndLeavesHerBehind) {
  struct Case {
    const char* lift;
    const char* marker;
    Vec2 lands;
  };
  for (const Case& row :
       {Case{"RFlog3_o1", "mark1_o", {100, 804}}, Case{"NewCasMovDown2", "turnleftmark_o", {7216, -124}},
        Case{"NewCasMoveDown3", "turnleftmark_o", {8017, -124}},
        Case{"NewCasMove1", "turnleftmark_o", {7610, 2196}}}) {
    Rig rig({witch_at(200, 2952), {row.lift, 100, 3000}, {row.marker, 200, 3016}}, kTallRoom);
    rig.play();
    EXPECT_EQ(rig.first(row.lift).position(), row.lands) << row.lift;
    // She was placed 48 above the lift's y, as when standing on it, and does not share its jump.
    EXPECT_EQ(rig.witch().position(), (Vec2{200, 2952}));
  }
}

TEST(Movers, APathMoverDressesForItsRoomAndKeepsItsBox) {
  Rig rig(game_catalogue()->find_room("pool_lava_shore")->number);
  rig.play(100);
  EXPECT_EQ(rig.drawings_of("basalt_mover_s").size(), 1);
  EXPECT_EQ(rig.first("OpathSR").bbox().size(), (Vec2{192, 32}));
}

TEST(Machines, ARailMoverTurnsAtTheEndOfItsRailAndIsSquashedOnlyInItsPicture) {
  Rig rig = {{"oParRail", 100, 300, 500, 32},
             {.type = "oRailMoverH", .x = 300, .y = 300, .properties = {{"vx", "3"}}},
             {"oRailMoverV", 900, 300}};
  Instance& platform = rig.first("oRailMoverH");
  ASSERT_GT(rig.play_until([&] { return mover(platform).vx == -3; }), 0);
  EXPECT_NEAR(platform.bbox().right, 600, 8);
  EXPECT_EQ(platform.bbox().width(), 128);
  // Only the drawing is squashed. The box keeps its width of 128, so her footing does not change
  // with the picture.
  EXPECT_NEAR(rig.drawings_of("rail_mover_s").at(0).look.scale.x, 0.77, 1e-9);
  rig.play(3);
  EXPECT_EQ(rig.drawings_of("rail_mover_s").at(0).look.scale, (Vec2{1, 1}));
  // No rail runs where this one was placed, and it has not moved.
  EXPECT_EQ(rig.first("oRailMoverV").y(), 300);
}

TEST(Machines, ASwitchMoverRunsOnlyUnderHerAndReversesAtEachLanding) {
  Rig rig = {witch_at(400, 200), {"oParRail", 100, 300, 800, 32}, {"oSwitchMoverH", 400, 300}};
  const auto travel_in = [&](int frames) {
    const double from = rig.first("oSwitchMoverH").x();
    rig.play(frames);
    return rig.first("oSwitchMoverH").x() - from;
  };
  // She starts at 200 and has not landed yet, so nothing sets it going.
  EXPECT_EQ(travel_in(5), 0);
  rig.play(20);
  EXPECT_EQ(travel_in(10), 10);
  rig.press(key::kUp);
  EXPECT_EQ(travel_in(20), 0);
  rig.play(30);
  EXPECT_EQ(travel_in(10), -10);
}

TEST(Machines, TheBounceDiesAwayBetweenItsPlaceAndEightPixelsBelow) {
  Rig rig = {witch_at(400, 240), {"oBounceMover", 400, 300}};
  const Instance& cushion = rig.first("oBounceMover");
  rig.play_until([&] { return cushion.y() != 300; });
  EXPECT_EQ(cushion.y(), 308);
  for (int frame = 0; frame < 100; ++frame) {
    rig.play();
    ASSERT_NEAR(cushion.y(), 304, 4);
  }
  // -1 says that the cushion did not leave 300 in 100 frames, so the bounce has ended.
  EXPECT_EQ(rig.play_until([&] { return cushion.y() != 300; }, 100), -1);
}

TEST(Machines, TheCircleMoverLapsCounterClockwiseIn63Frames) {
  Rig rig = {{"oCircleMover", 400, 300}};
  rig.play(16);
  // 16 of 63 frames are about a quarter of a lap, from the lowest point at 400, 300 to the
  // rightmost at 420, 280, which makes the radius 20.
  EXPECT_LT(distance(rig.first("oCircleMover").position(), {420, 280}), 3);
  rig.play(47);
  EXPECT_LT(distance(rig.first("oCircleMover").position(), {400, 300}), 1.5);
}

}  // namespace
}  // namespace thistlewick
