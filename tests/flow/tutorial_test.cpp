/*
 * Plays the tutorial's hints, talkers and scenery in small rooms, then goes through its real rooms
 * from the map and back. Where pages hold her, a test puts her in reach of a trigger, lets `read`
 * tap the pages away, and moves her to see what comes again. `read` waits for the first page by
 * itself, so nothing has to be pressed before it.
 */
#include "flow_rig.h"

namespace thistlewick {
namespace {

Rig level(std::vector<Thing> things) {
  things.insert(things.begin(), floor_piece());
  return Rig(things, {.is_level = true});
}

// Stands on the floor, 32 wide and 400 high: a zone at 600 covers 600 to 632.
Thing zone(const std::string& kind, double x) { return {kind, x, kFloorY - 400, 32, 400}; }

// Taps through the pages, which must come in this order, in one place, and hold her until the last is gone.
void read(Rig& rig, const std::vector<std::string>& pages) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_GE(rig.play_until([&] { return rig.has(pages.front()); }), 0) << pages.front();
  const Vec2 place = rig.first(pages.front()).position();
  for (const std::string& page : pages) {
    // A page must outlast these 30 frames untouched, so one that closes by itself fails at the
    // count.
    rig.play(30);
    ASSERT_EQ(rig.count(page), 1) << page;
    EXPECT_EQ(rig.first(page).position(), place) << page;
    EXPECT_FALSE(rig.has("oPlayer") || rig.has("menu_button_o")) << page;
    rig.tap(rig.first(page));
  }
  EXPECT_FALSE(rig.has(pages.back()));
  EXPECT_TRUE(rig.has("oPlayer") && rig.has("menu_button_o"));
}

TEST(Hints, SpeakOnceForEachApproach) {
  const std::map<std::string, std::vector<std::string>> pages_of = {
      {"tutor_jump_o", {"tut_jump_o"}},
      {"tutor_shoot_o", {"tut_shoot_o"}},
      {"tutor_wall_o", {"tut_wall_o"}},
      {"tut_check1o", {"tut_check2o"}},
      {"tutdojump1o", {"tutdojump2o"}},
      {"tutjkenemy1o", {"tutjkenemy2o"}},
      {"tutspike1o", {"tutspike2o"}},
      {"tutspeed1o", {"tutspeed2o"}},
      {"tutcoin1_o", {"tutcoin11o", "box_hint_page_o"}},
      {"tutobstacle1o", {"tutobstacle3o", "raft_hint_page_o"}},
      {"tutcoin2_o", {"tutcoin2o"}}};
  for (const auto& [trigger, pages] : pages_of) {
    Rig rig = level({witch_at(600), zone(trigger, 600)});
    read(rig, pages);
    // The gap is counted from x 652, which is 20 past the zone's right edge at 632. At 752 the
    // used trigger is still missing, at 753 it is back. The gaps have to rise, because all three
    // are tried in one room.
    for (const auto& [gap, is_armed] : {std::pair(0, false), {100, false}, {101, true}}) {
      rig.witch().set_x(652 + gap);
      rig.play(2);
      EXPECT_EQ(rig.has(trigger), is_armed) << trigger << " at a gap of " << gap;
    }
    rig.witch().set_x(600);
    read(rig, pages);
  }
}

TEST(Hints, TheBridgePageStandsAloneAndTakesNoTapFromAKeyboardPlayer) {
  Rig rig = level({witch_at(600), zone("tutbridge1o", 600), zone("tutbridge1o", 900)});
  // Counted before the page comes, to show that the page adds nothing to tap.
  const size_t buttons = rig.world.tap_targets().size();
  rig.hold(key::kRight);
  rig.play(80);
  // The zones end at 632 and 932, so past 1000 she has crossed both without being held.
  EXPECT_GT(rig.witch().x(), 1000);
  ASSERT_EQ(rig.count("tutbridge2o"), 1);
  // The one page left belongs to the second zone, whose middle is 900 + 16 = 916.
  EXPECT_EQ(rig.first("tutbridge2o").position(), (Vec2{916, kFloorY - 250}));
  EXPECT_EQ(rig.world.tap_targets().size(), buttons);
}

TEST(Hints, TheWalkPageLeavesHerFreeAndItsTwinStaysIdle) {
  Rig rig = level({witch_at(300), {"tutor_walk_o", 600, 500}, {"tutor_walk_o2", 1200, 500}});
  rig.play(60);
  ASSERT_EQ(rig.count("tut_run_o"), 1);
  EXPECT_TRUE(rig.has("oPlayer"));
  // The one placed at 600 has gone, so the name now finds the twin, still at 1200.
  EXPECT_EQ(rig.first("tutor_walk_o").x(), 1200);
  rig.tap(rig.first("tut_run_o"));
  EXPECT_TRUE(rig.has("spherelight2"));
}

TEST(LightSphere, WaitsWhileSheReadsThenGreetsHerAndFliesOutOfTheRoom) {
  Rig rig = level({witch_at(600), zone("tutor_jump_o", 600), {"spherelighto", 1200, 200}});
  rig.play(3);
  const Vec2 waiting_place = rig.first("spherelighto").position();
  rig.play(20);
  EXPECT_EQ(rig.first("spherelighto").position(), waiting_place);
  read(rig, {"tut_jump_o"});

  read(rig, {"tut1", "tut2", "tut3", "tut_run_o"});
  EXPECT_FALSE(rig.has("spherelighto"));
  EXPECT_EQ(rig.first("spherelight2").velocity(), (Vec2{9, -4}));
  rig.play(10);
  EXPECT_EQ(rig.count("obj_trail"), 2);
  // Asking for more than 0 rules out both a sphere already gone, which gives 0, and one that never
  // leaves, which gives -1.
  EXPECT_GT(rig.play_until([&] { return !rig.has("spherelight2"); }), 0);
}

TEST(Talkers, TurnAtMarkersStopForHerAndWalkOnOnceSheHasGone) {
  struct Case {
    std::string walks;
    std::string talks;
    std::vector<std::string> pages;
  };
  for (const Case& talker :
       {Case{"king_stand_o",
             "king_talk_o",
             {"bubbleking_o", "bubbleking_o2", "bubbleking_o3", "bubbleking_o4"}},
        Case{"tavlo_w_o", "tavlo_t_o", {"speechbubble2_o", "speechbubble21_o", "speechbubble22_o"}}}) {
    Rig rig = level({witch_at(600), patrol(talker.walks, 300, 1000)});
    read(rig, talker.pages);
    rig.play(60);
    EXPECT_TRUE(rig.has("oPlayer"));
    EXPECT_EQ(rig.first(talker.talks).hspeed, 0);
    EXPECT_NEAR(rig.first(talker.talks).bbox().bottom, kFloorY, 1);

    rig.witch().set_x(400);
    rig.play(2);
    EXPECT_EQ(rig.first(talker.walks).hspeed, -3);
    // `read` allows 2000 frames for the first page, time enough for the walker to come back to
    // her.
    read(rig, talker.pages);
  }
}

TEST(Crowd, CheersAgainAndAgainWithoutHeapingUpPuffs) {
  Rig rig = {{"tutor_ppl_yell_o", 600, kFloorY}};
  int frames_with_a_puff = 0;
  for (int frame = 0; frame < 290; ++frame) {
    rig.play();
    // Adds up puffs, not frames, so two at once would count twice and push the sum past 120.
    frames_with_a_puff += rig.count("speechbubble1_o");
  }
  EXPECT_EQ(frames_with_a_puff, 4 * 30);
}

TEST(Butterflies, FlyHeadFirstAndStayNearTheirFlowers) {
  constexpr Vec2 kHome = {2000, 500};
  for (const char* name : {"butterfly1_o", "butterfly2_o", "butterfly3_o", "butterfly4_o"}) {
    Rig rig = {{name, kHome.x, kHome.y}};
    rig.play(5000);
    const double heading = rig.first(name).direction();
    rig.play();
    // The angle follows the heading of the frame before, so that is read first. The remainder
    // folds away whole turns: with a heading of 30, an angle of 290 differs from -70 by 360, which
    // becomes 0.
    EXPECT_NEAR(std::remainder(rig.first(name).angle() - (heading - 100), 360), 0, 1e-6) << name;
    EXPECT_NEAR(distance(rig.first(name).position(), rig.first(name).previous_position()), 4, 0.5) << name;
    EXPECT_LT(distance(rig.first(name).position(), kHome), 500) << name;
  }
}

TEST(Tutorial, LeadsFromTheMapThroughEveryRoomAndBack) {
  Rig rig(rooms::level_select);
  rig.play(2);
  rig.tap(rig.first("tutor_o"));
  ASSERT_EQ(next_room(rig), 15);
  // No input comes between these two: room 15 moves on by itself.
  ASSERT_EQ(next_room(rig), 16);
  for (const auto& [door, room] : {std::pair("tutwarp2o", 17),
                                   {"tutor_next_o", 18},
                                   {"tutor_next_2_o", 19},
                                   {"tutor_back", rooms::level_select}}) {
    wait_for_wipe(rig);
    rig.witch().move_to(rig.first(door).bbox().centre());
    ASSERT_EQ(next_room(rig), room) << door;
  }
}

}  // namespace
}  // namespace thistlewick
