/*
 * Builds small rooms in code and checks which faults the level checks report in them. Most faults
 * are tried on a pair of rooms, one that must show the fault and one that must not. The rooms are
 * bare, so a list may hold other faults too, and the tests look for a piece of text in it instead
 * of comparing the whole. The check of movers is called directly, which lets its faults be
 * counted.
 */
#include "playtest/level_checks.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "flow/level_table.h"
#include "playtest/layout_checks.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A floor with a pit from 1024 to 1280.
std::vector<std::string> faults_with(const std::vector<Thing>& more,
                                     const char* route = "1 down 39\n400 up 39") {
  // The second piece runs from 1280 to 2560, the width of the room, so the pit is the only gap in
  // the floor.
  std::vector<Thing> things = {floor_piece(0, 1024), floor_piece(1280, 1280), witch_at(200)};
  things.insert(things.end(), more.begin(), more.end());
  const Rig rig(things, {.size = {2560, 768}, .is_level = true});
  return check_level(rig.world, InputScript::parse(route, "route")).faults;
}

TEST(LevelChecks, FindEachFaultAndAcceptItsMending) {
  // Both lists are added to the same base room, and the fault is only a fragment of the message to
  // look for.
  struct Case {
    const char* fault;
    std::vector<Thing> faulty;
    std::vector<Thing> mended;
  };
  const Thing door = {"object75", 2300, kFloorY};
  const Thing bridge = floor_piece(1024, 256);
  const Thing kill_zone = {"killzone_o", 1024, 736, 256, 32};
  const Thing ceiling = {"ground", 512, 0, 192, 384};
  const Thing high_coin = {"coin_o", 600, 200};
  const Case cases[] = {
      {"2 witches", {witch_at(400)}, {}},
      {"no exit door", {}, {door}},
      {"no music player", {}, {{"snd_greenland2_o"}}},
      {"no parallax", {}, {{"pararoom1"}}},
      {"pit at 1040,768", {}, {kill_zone}},
      {"pit at", {{"killzone_o", 1024, 736, 128, 32}}, {bridge}},
      {"coin_o at 600,700 (line 4) starts inside", {{"coin_o", 600, 700}}, {{"coin_o", 600, 630}}},
      {"starts inside", {{"checkpoint_o", 600, 620}}, {{"checkpoint_o", 600, 440}}},
      {"starts inside", {ceiling, {"faden_o", 600, 300}}, {ceiling, {"faden_o", 600, 400}}},
      {"out of her reach", {high_coin}, {{"coin_o", 600, 360}}},
      {"out of her reach",
       {high_coin, {"ground", 700, 200, 64, 440}},
       {high_coin, {"wall", 700, 200, 64, 440}}},
      {"out of her reach", {high_coin}, {high_coin, {"tutor_straight_up_mov", 500, 560}}},
      {"falls off its floor", {patrol("boar_walk_o", 600, 700)}, {patrol("boar_walk_o", 600, 400)}},
      {"starting at 200,592", {patrol("boar_walk_o", 100, 300)}, {patrol("boar_walk_o", 600, 400)}},
      {"starting at the checkpoint",
       {kill_zone, {"checkpoint_o", 1150, 440}},
       {kill_zone, {"checkpoint_o", 900, 440}}},
      {"holding right", {door, bridge}, {door, bridge, {"ground", 1500, 300, 64, 340}}},
      {"short of the exit", {door}, {door, bridge}},
      {"costs her a life", {door, bridge, patrol("boar_walk_o", 1500, 400)}, {door, bridge}},
      {"shorter than 9000", {door, bridge}, {}},
  };
  for (const Case& test : cases) {
    EXPECT_THAT(faults_with(test.faulty), Contains(HasSubstr(test.fault)));
    // A mended room may still have other faults; just the one under test has to be gone.
    EXPECT_THAT(faults_with(test.mended), Not(Contains(HasSubstr(test.fault))));
  }
}

TEST(LevelChecks, RefuseARouteThatNoThumbsCouldPlay) {
  // Key 38 follows key 39 by five frames here, which is too quick. In the next line the gap is
  // six, which passes, and so do two keys pressed in the same frame.
  EXPECT_THAT(faults_with({}, "1 down 39\n6 down 38"), Contains(HasSubstr("too quickly in frame 6")));
  EXPECT_THAT(faults_with({}, "1 down 39\n1 down 32\n7 down 38"), Not(Contains(HasSubstr("too quickly"))));
  EXPECT_THAT(faults_with({}, "1 down 13"), Contains(HasSubstr("uses key 13")));
}

TEST(LevelChecks, SayWhenARoomIsNotOneOfTheGamesLevels) {
  const Rig rig({floor_piece(), witch_at(200)}, {.is_level = true});
  // No route is passed, because whether the room belongs to the game does not depend on one.
  EXPECT_FALSE(check_level(rig.world, std::nullopt).is_in_the_game);
  for (const int room : {25, rooms::tutorial(2), rooms::room7}) {
    EXPECT_TRUE(check_level(start_game(game_catalogue(), {}, 0, room), std::nullopt).is_in_the_game) << room;
  }
}

// A mover pushes her without a test, so a gap narrower than she is, at either end of its way, can wedge her
// in the terrain for good: pushed along the floor, or lifted against a ceiling.
TEST(LevelChecks, FindWhereAMoverCanWedgeHer) {
  struct Case {
    Thing mover;  // 384 right, or 320 up, from where it is placed
    Thing solid;
    bool wedges;
  };
  const Thing sideways = {"oPathMover", 400, 400};
  const Thing upward = {"tutor_straight_up_mov", 400, 500};
  // The pairs lie close on either side of her size. Moving the block from 1008 to 1016 frees her
  // beside the mover, and a ceiling 92 high leaves room where one of 94 does not.
  const Case cases[] = {
      {sideways, {"ground", 1008, 300, 64, 340}, true},
      {sideways, {"ground", 1016, 300, 64, 340}, false},
      {sideways, {"ground", 352, 300, 16, 340}, true},  // on the way back
      {upward, {"ground", 608, 0, 64, 300}, true},      // beside the top of its way: she overhangs under it
      {upward, {"ground", 632, 0, 64, 300}, false},
      {upward, {"ground", 400, 0, 192, 92}, false},  // a ceiling that leaves her height
      {upward, {"ground", 400, 0, 192, 94}, true},
  };
  for (const Case& test : cases) {
    const Rig rig({floor_piece(), witch_at(100), test.mover, test.solid}, {.size = {2560, 768}});
    Faults faults;
    // The check adds to the list it is given, so each case starts with an empty one.
    check_movers_leave_her_room(rig.world, faults);
    EXPECT_EQ(faults.size(), test.wedges ? 1 : 0) << test.solid.x << "," << test.solid.height;
  }
}

}  // namespace
}  // namespace thistlewick::playtest
