#include "app/packs.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "app/room_art.h"
#include "flow/level_table.h"
#include "playtest/route.h"
#include "rig.h"

namespace thistlewick::playtest {
namespace {

std::set<std::string> files_of(const PackList& list, const std::vector<std::string>& packs) {
  std::set<std::string> files;
  for (const std::string& name : packs)
    files.insert(list.find(name)->files.begin(), list.find(name)->files.end());
  return files;
}

std::string file_of(const Sound& sound) {
  const std::filesystem::path file = sound.file;
  return "audio/" + file.parent_path().filename().string() + "/" + file.filename().string();
}

constexpr int kWatchedFrames = 3 * World::kDefaultFrameRate;

const PackList& game_packs() {
  static const PackList list = plan_packs(game_catalogue(), find_assets());
  return list;
}

// Whatever a room draws or plays, along its route too, must be in the packs that it waits for as it starts:
// on the web nothing else is sure to be there.
TEST(Packs, AllThatARoomShowsAndPlaysComesWithThePacksThatItWaitsFor) {
  const std::shared_ptr<Catalogue> catalogue = game_catalogue();
  const PackList& list = game_packs();
  for (const auto& [number, room] : catalogue->rooms()) {
    ASSERT_TRUE(list.needs.contains(number)) << room.name;
    const std::set<std::string> here = files_of(list, list.needs.at(number));
    World world = start_game(catalogue, {}, 0, number);
    std::set<std::string> missing;
    const auto check = [&](const std::string& file) {
      if (!here.contains(file)) missing.insert(file);
    };
    for (const std::string& file : files_at_start(world)) check(file);
    // A room of the game without a route is watched for a while as it is: menus draw some things only after
    // they start. The workshop's rooms, which no way in the game leads to, are not.
    const bool has_route = exists(route_file(room));
    const InputScript route = has_route ? InputScript::load(route_file(room)) : InputScript();
    const int last = has_route ? route.last_frame() : number <= rooms::room7 ? kWatchedFrames : 0;
    while (world.frame_count() < last) {
      world.frame(route.events_at(world.frame_count() + 1));
      if (world.room().number != number) break;  // what that frame played belongs to the next room
      for (const auto& command : world.picture().commands) {
        const uint16_t page = std::visit([](const auto& drawing) { return drawing.page; }, command);
        if (page != TrianglesDraw::kUntextured) check("art/" + catalogue->pages()[page].file);
      }
      for (const SoundRequest& request : world.sounds()) {
        const bool starts =
            request.action == SoundRequest::Action::kPlay || request.action == SoundRequest::Action::kLoop;
        if (starts && catalogue->sounds()[request.sound.index].is_music) {
          check(file_of(catalogue->sounds()[request.sound.index]));
        }
      }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << room.name;
  }
}

// A world's levels wait for nothing that its level select has not asked for or already waited for.
TEST(Packs, ALevelSelectAsksForAllThatItsLevelsNeed) {
  const PackList& list = game_packs();
  for (const Land& land : all_lands()) {
    std::set<std::string> asked(list.needs.at(land.select_room).begin(),
                                list.needs.at(land.select_room).end());
    asked.insert(list.asks.at(land.select_room).begin(), list.asks.at(land.select_room).end());
    for (const Level& level : land.levels) {
      for (const int room : {level.loading_room, level.room}) {
        for (const std::string& pack : list.needs.at(room)) {
          const bool is_early = pack == "splash" || pack == "menus";  // here before the title
          EXPECT_TRUE(is_early || asked.contains(pack)) << room << ' ' << pack;
        }
      }
    }
  }
}

// Every file of the game is in exactly one pack, and the list reads back as it was written.
TEST(Packs, EveryFileIsInOnePackAndTheListReadsBack) {
  const PackList& list = game_packs();
  std::multiset<std::string> placed;
  for (const PackList::Pack& pack : list.packs) placed.insert(pack.files.begin(), pack.files.end());
  for (const Page& page : game_catalogue()->pages())
    EXPECT_EQ(placed.count("art/" + page.file), 1) << page.file;
  for (const Sound& sound : game_catalogue()->sounds())
    EXPECT_EQ(placed.count(file_of(sound)), 1) << sound.name;
  EXPECT_EQ(PackList::parse(list.write(), "packs.txt").write(), list.write());
}

TEST(Packs, AMistakeInTheListNamesItsLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"pack a\nfile b x.png\n", "packs.txt:2: a file belongs to a pack named before it"},
      {"pack a\nneeds 3 b\n", "packs.txt:2: there is no pack b"},
      {"pack a\nneeds three a\n", "packs.txt:2: a room is a number"},
      {"parcel a\n", "packs.txt:1: a line starts with pack, file, needs or asks"},
  };
  for (const auto& [text, message] : kCases) {
    try {
      PackList::parse(text, "packs.txt");
      ADD_FAILURE() << text;
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace thistlewick::playtest
