/*
 * Plays every room that a player gets to along its stored route and checks the verdict and the
 * gauges, then adds up the coins of all lands to see that the gates can be opened. The room
 * numbers are gathered once, and each becomes a test of its own.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "flow/level_table.h"
#include "flow/map_buttons.h"
#include "playtest/level_checks.h"
#include "playtest/measures.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

std::vector<int> played_rooms() {
  std::vector<int> played = {rooms::room7};
  // The first of the tutorial's rooms is its loading screen.
  for (int number = 2; number <= rooms::kTutorialCount; ++number) played.push_back(rooms::tutorial(number));
  for (const Land& land : all_lands()) {
    for (const Level& level : land.levels) played.push_back(level.room);
  }
  return played;
}

class PlayedRoom : public testing::TestWithParam<int> {};

TEST_P(PlayedRoom, IsFinishedByItsRouteAndHasNoFault) {
  const Room* room = game_catalogue()->find_room(GetParam());
  const std::filesystem::path route = route_file(*room);
  ASSERT_TRUE(exists(route)) << room->file << " has no route";
  const Verdict verdict =
      check_level(start_game(game_catalogue(), {}, 0, room->number), InputScript::load(route));
  EXPECT_THAT(verdict.faults, testing::IsEmpty()) << room->file;
}

// Those that some level does not hold to yet are only reported, by playtest check and the table of levels.
TEST_P(PlayedRoom, HoldsToTheGaugesThatEveryLevelHolds) {
  // With no gauge held the loop below would prove nothing, so the test shows as skipped and not as
  // passed.
  if (std::ranges::none_of(all_gauges(), &Gauge::is_held)) GTEST_SKIP() << "no gauge is held yet";
  const Room* room = game_catalogue()->find_room(GetParam());
  const World start = start_game(game_catalogue(), {}, 0, room->number);
  for (const Measure& measure : measure_level(start, InputScript::load(route_file(*room)), true)) {
    EXPECT_TRUE(measure.holds) << room->file << ", " << measure.name << ": "
                               << testing::PrintToString(measure.findings);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayedRoom, testing::ValuesIn(played_rooms()),
                         testing::PrintToStringParamName());

TEST(Gates, OpenOnMostOfTheCoinsBeforeThem) {
  constexpr double kShareCollected = 0.85;
  const Catalogue& catalogue = *game_catalogue();
  int coins = 0;
  int gates = 0;
  for (const Land& land : all_lands()) {
    for (const MapButton& button : map_buttons()) {
      if (button.room != land.select_room || !button.gate) continue;
      ++gates;
      // The land's own coins are added only after this check, so a gate is measured against
      // earlier lands alone. With 200 coins before it, a gate of 170 passes and one of 171 fails.
      EXPECT_GE(coins * kShareCollected, *button.gate) << "before " << land.folder;
    }
    for (const Level& level : land.levels) coins += coins_in(catalogue, catalogue.rooms().at(level.room));
  }
  // Without this count, gates that no longer match a land's select room would go unchecked in
  // silence.
  EXPECT_EQ(gates, 8);
}

}  // namespace
}  // namespace thistlewick::playtest
