/*
 * Plays a route through a small room and checks what the gauges make of it. The usual path is
 * expect(), which calls measured() to build the room, survey the route and hand the survey to one
 * gauge; the verdict and one finding are then compared. The table row and the boss fight are built
 * by hand, as one needs the whole line of text and the other a survey changed before it is gauged.
 */
#include "playtest/measures.h"

#include <gmock/gmock.h>

#include "core/targets.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kWalkRight = "1 down 39\n900 up 39";

// The gauge is a plain function pointer, so one helper serves every measure that takes a survey
// alone.
Measure measured(Measure (*gauge)(const Survey&), const std::vector<Thing>& things, Vec2 size,
                 const char* route = kWalkRight) {
  const Rig rig(things, {.size = size, .is_level = true});
  const InputScript script = InputScript::parse(route, "route");
  return gauge(survey(rig.world, script));
}

struct Case {
  std::vector<Thing> things;
  bool holds;
  const char* finding;  // among what it found
};

void expect(Measure (*gauge)(const Survey&), const Case& test, Vec2 size, const char* route = kWalkRight) {
  const Measure measure = measured(gauge, test.things, size, route);
  // The findings are printed on failure, since the verdict alone would not tell why the gauge
  // decided so.
  EXPECT_EQ(measure.holds, test.holds) << testing::PrintToString(measure.findings);
  EXPECT_THAT(measure.findings, Contains(HasSubstr(test.finding)));
}

TEST(Gauges, FindTheRhythmsThatFinishALevel) {
  const Thing door = {"object75", 2300, kFloorY};
  // Nothing stands between her and the door, so holding right wins and the measure fails. It holds
  // when such simple rhythms do not finish the level, as with the block added below.
  const std::vector<Thing> open = {floor_piece(0, 2560), witch_at(200), door};
  std::vector<Thing> walled = open;
  walled.push_back({"ground", 1500, 300, 64, 340});
  const Case cases[] = {
      {open, false, "holding right finishes it, losing 0 lives"},
      {walled, true, "0 of which finish it"},
  };
  for (const Case& test : cases) expect(measure_rhythms, test, {2560, 768});
}

// She walks off a ledge onto a floor below.
TEST(Gauges, FindADropOntoAFloorOutOfViewAboveTheThumbs) {
  // The lower floor lies at kFloorY plus the depth. A depth of 448 puts it at 1088, which is why
  // this test asks for a room 1472 high instead of 768.
  const auto drop = [](double depth) {
    return std::vector<Thing>{
        floor_piece(0, 1024), {"ground", 1024, kFloorY + depth, 2048, 128}, witch_at(800)};
  };
  const Case cases[] = {
      {drop(448), false, "a drop of 448 px from 1045,640"},
      {drop(192), true, "0 of them blind drops"},
  };
  for (const Case& test : cases) expect(measure_drops, test, {3072, 1472});
}

// She walks along a floor 14,000 px long.
TEST(Gauges, MeasureTheCheckpointsAndTheHeartBoxAlongTheRoute) {
  // The spikes stand in a group of three, 300 px apart. The heart box has to come before them:
  // 2000 against 7000 holds, 9000 against 7000 does not.
  const auto level = [](std::vector<double> checkpoints, double heart_box, double spikes) {
    std::vector<Thing> things = {floor_piece(0, 14000), witch_at(200), {"livebox_o", heart_box, 380}};
    for (const double x : checkpoints) things.push_back({"checkpoint_o", x, 440});
    // Out of her way, but in view.
    for (const double x : {spikes, spikes + 300, spikes + 600}) things.push_back({"spikeO", x, 250});
    return things;
  };
  const std::vector<double> spaced = {3000, 6500, 10000};
  std::vector<double> one_out_of_reach = spaced;
  one_out_of_reach.push_back(12000);
  const Case cases[] = {
      {level(spaced, 2000, 7000), true, "the first heart box comes into view at"},
      {level({3000}, 2000, 7000), false, "over 5,000"},
      {level(spaced, 9000, 7000), false, ", after it"},
      {level(spaced, 2000, 7000), true, "3 from 6,0"},
  };
  for (const Case& test : cases) expect(measure_checkpoints, test, {14336, 768}, "1 down 39\n1500 up 39");
  std::vector<Thing> high = level(spaced, 2000, 7000);
  // This one hangs at 100 instead of 440, so she walks beneath it and touches three of the four.
  high.push_back({"checkpoint_o", 12000, 100});
  expect(measure_checkpoints, {high, false, "misses 1 of the 4"}, {14336, 768}, "1 down 39\n1500 up 39");
}

// A spike ball that wakes behind her as she walks a little way: dropped in close, or rolled in from the far
// corner.
TEST(Gauges, FollowAChaseAndStopHerAlongIt) {
  const auto chase = [](const char* trigger) {
    return std::vector<Thing>{floor_piece(0, 8192), witch_at(200), {trigger, 1600, 560}};
  };
  const Case cases[] = {
      {chase("spikeball_var_spawn_o"), true, "it catches her"},
      {chase("spikeballspawnO"), false, "px left of the view"},
  };
  // The route is cut to 220 frames so that she comes to a stop while the ball is about.
  for (const Case& test : cases) expect(measure_chases, test, {8192, 768}, "1 down 39\n220 up 39");
}

TEST(Gauges, GiveALineOfTheTableOfLevels) {
  std::vector<Thing> things = {floor_piece(0, 4096), witch_at(200)};
  // Out of her way: two that she comes to, and one beyond where she stops.
  for (const double x : {1200, 2200, 3900}) things.push_back({"spikeO", x, 250});
  const Rig rig(things, {.size = {4096, 768}, .is_level = true});
  const std::string row =
      table_row(rig.world, InputScript::parse("1 down 39\n200 up 39", "route"), "workshop", "1");
  // The 1.07 is the two spikes she comes to, counted per 1,000 px of the 1,867 px: 2 / 1.867.
  EXPECT_EQ(row, "| workshop | 1 |  | 1,867 | 1.07 | 0 | 252 | holds | - | holds | fails | - | - |");
  // The row must have as many bars as the first line of the head, so a column added to one and not
  // the other fails here.
  EXPECT_EQ(std::ranges::count(row, '|'),
            std::ranges::count(table_head().substr(0, table_head().find('\n')), '|'));
}

// A guard who has worn himself out, within her first spell's reach, weak or strong.
TEST(Gauges, FindWhereStandingStillAndCastingWinsAFight) {
  struct Case {
    double hp;
    bool holds;
    const char* finding;
  };
  const Case cases[] = {
      {30, false, "spell 1 every 6 frames from 272,592 wins in"},
      {1e6, true, "at best the boss keeps 100 % of its health"},
  };
  for (const Case& test : cases) {
    Rig rig({floor_piece(0, 2048), witch_at(200), {"boss_guard_tired_o", 700, kStandingY}},
            {.size = {2048, 768}, .is_level = true});
    // The health has to be set before the survey, which starts from this world.
    breakable(rig.first("boss_o")).hp = test.hp;
    const InputScript route = InputScript::parse("1 down 39\n2 up 39", "route");
    Survey surveyed = survey(rig.world, route);
    // The standard is filled in by hand to make the gauge treat this made-up room as a boss room.
    // Spells count from 0 here but from 1 in the findings, so 0 is reported as "spell 1".
    surveyed.standard.is_boss_room = true;
    surveyed.standard.spells = {0};
    const Measure measure = measure_boss_casting(surveyed);
    EXPECT_EQ(measure.holds, test.holds) << testing::PrintToString(measure.findings);
    EXPECT_THAT(measure.findings, Contains(HasSubstr(test.finding)));
  }
}

}  // namespace
}  // namespace thistlewick::playtest
