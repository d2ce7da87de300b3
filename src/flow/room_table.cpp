#include "flow/room_table.h"

#include <set>

#include "core/room_assembly.h"

namespace thistlewick {
namespace {

constexpr int kFireBossRoom = 172;
constexpr int kFirstWorkshopRoom = kFireBossRoom + 1;

// Level k of a world is FOLDER/k.tmx, with two digits.
struct LevelRooms {
  const char* folder;
  int count;
  int first;
  int step;
};

constexpr LevelRooms kLevelRooms[] = {
    {"tutorial", 5, 15, 1},  {"greenland", 11, 21, 2},  {"castle", 11, 53, 1},    {"coldmountain", 11, 75, 1},
    {"desert", 11, 97, 1},   {"graveyard", 11, 119, 1}, {"lostworld", 7, 137, 1}, {"outpost", 5, 148, -1},
    {"desert2", 5, 158, -1}, {"firelands", 4, 164, 1},
};

}  // namespace

void add_rooms(Catalogue& catalogue, const std::filesystem::path& folder) {
  const auto add = [&](const std::filesystem::path& file, int number, const std::string& name) {
    if (exists(file)) catalogue.add_room(assemble_room(catalogue, TiledMap::load(file), number, name));
  };
  for (const LevelRooms& world : kLevelRooms) {
    for (int level = 1; level <= world.count; ++level) {
      const std::string digits = (level < 10 ? "0" : "") + std::to_string(level);
      add(folder / world.folder / (digits + ".tmx"), world.first + (level - 1) * world.step,
          world.folder + digits);
    }
  }
  add(folder / "firelands" / "boss.tmx", kFireBossRoom, "room7");

  const std::filesystem::directory_iterator files(folder / "workshop");
  int number = kFirstWorkshopRoom;
  for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(files), end(files))) {
    if (file.extension() == ".tmx") add(file, number++, file.stem().string());
  }
}

}  // namespace thistlewick
