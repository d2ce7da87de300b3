/*
 * Lets random input loose for 1000 frames in every room of the catalogue, and expects no trouble
 * to be reported.
 */
#include "app/game.h"
#include "playtest/monkey.h"
#include "playtest/route.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

TEST(RandomInput, FindsNoDeadEndInAnyRoom) {
  constexpr int kFramesPerRoom = 1000;
  for (const auto& [number, room] : game_catalogue()->rooms()) {
    World world = start_game(game_catalogue(), {}, 0, number);
    // Seeding with the room's number makes a failure come back on the next run.
    Rampage rampage = {.seed = static_cast<uint64_t>(number), .frames = kFramesPerRoom};
    if (exists(route_file(room))) rampage.route = InputScript::load(route_file(room));
    EXPECT_EQ(let_monkey_play(world, rampage), std::nullopt);
  }
}

}  // namespace
}  // namespace thistlewick::playtest
