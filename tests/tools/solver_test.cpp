/*
 * Lets the solver look for a way through small rooms and checks the journey that results. A route
 * is judged only after it has been written out as text, parsed again and replayed by check_level,
 * so it must survive that trip. Where no way exists, the log has to say where the search got
 * stuck.
 */
#include "playtest/solver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "playtest/level_checks.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

using testing::HasSubstr;

const Thing kDoor = {"object75", 3800, kFloorY};
// It runs under the whole width of the floors, so a fall into a gap is deadly.
const Thing kKillZone = {"killzone_o", 0, 992, 4096, 32};

Journey solved(const Rig& rig) {
  std::ostringstream log;
  const std::optional<InputScript> route = solve(rig.world, {.seconds = 600}, log);
  // Without a route there is no journey to return, and the exception carries the solver's log into
  // the test report.
  if (!route) throw std::runtime_error(log.str());
  const Verdict verdict = check_level(rig.world, InputScript::parse(route->text(), "route"));
  // These bare rooms may have other faults, so only those about the route count.
  EXPECT_THAT(verdict.faults, testing::Each(testing::Not(testing::StartsWith("the route"))));
  return verdict.journey;
}

TEST(Solver, RidesClimbsAndFightsItsWayToTheExit) {
  const Rig rig({floor_piece(0, 512),
                 floor_piece(1500, 2596),
                 kKillZone,
                 witch_at(200),
                 {"OpathSR", 580, 608},
                 {"wall", 2000, 256, 128, 384},
                 patrol("boar_walk_o", 2400, 800),
                 kDoor});
  EXPECT_TRUE(solved(rig).has_won);
}

TEST(Solver, TurnsBackForAWaypointAndBeatsTheFoeThatOneNames) {
  // She starts at 1500 with the door to her right, so the coin at 200 shows that she turned back.
  const Rig rig({floor_piece(),
                 witch_at(1500),
                 {"coin_o", 200, kStandingY},
                 {"waypoint", 150, kStandingY},
                 patrol("boar_walk_o", 2400, 800),
                 {"waypoint", 2400, kStandingY, 0, 0, "boar_walk_o"},
                 kDoor});
  const Journey journey = solved(rig);
  EXPECT_TRUE(journey.has_won);
  EXPECT_EQ(journey.coins, 1);
}

TEST(Solver, SaysWhereItGotStuck) {
  const Rig rig({floor_piece(0, 300), floor_piece(2000, 2096), kKillZone, witch_at(200), kDoor});
  std::ostringstream log;
  // The gap from 300 to 2000 cannot be crossed, so a short limit is enough.
  EXPECT_FALSE(solve(rig.world, {.seconds = 0.5}, log));
  EXPECT_THAT(log.str(), HasSubstr("no jump seems to lead from 200,592 to the exit"));
  EXPECT_THAT(log.str(), HasSubstr("stuck at "));
}

}  // namespace
}  // namespace thistlewick::playtest
