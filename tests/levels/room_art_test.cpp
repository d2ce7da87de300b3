/*
 * Plays each room's route and collects the art pages it draws that were not among those chosen at
 * the start.
 */
#include "app/room_art.h"

#include <gmock/gmock.h>

#include <set>

#include "app/game.h"
#include "playtest/route.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

// Loading a page takes several frames' time.
TEST(RoomArt, AllThatARouteShowsIsLoadedWhenItsRoomStarts) {
  const Catalogue& catalogue = *game_catalogue();
  for (const auto& [number, room] : catalogue.rooms()) {
    if (!exists(route_file(room))) continue;
    const InputScript route = InputScript::load(route_file(room));
    World world = start_game(game_catalogue(), {}, 0, number);
    // Taken before the first frame, so a page that is first wanted during play counts as late.
    const std::vector<bool> loaded = pages_for(world);
    std::set<std::string> late;
    while (world.frame_count() < route.last_frame() && world.room().number == number) {
      world.frame(route.events_at(world.frame_count() + 1));
      for (const auto& command : world.picture().commands) {
        const uint16_t page = std::visit([](const auto& drawing) { return drawing.page; }, command);
        // Untextured triangles carry a marker in place of a page number, so it must be ruled out
        // before indexing.
        if (page != TrianglesDraw::kUntextured && !loaded[page]) late.insert(catalogue.pages()[page].file);
      }
    }
    EXPECT_THAT(late, testing::IsEmpty()) << room.name;
  }
}

}  // namespace
}  // namespace thistlewick::playtest
