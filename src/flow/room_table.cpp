/*
 * Reads the game's map files and adds them to the catalogue as numbered rooms. RoomReader holds
 * the catalogue and the folder, and its two read functions load a map and hand it to
 * assemble_room. The adding methods then adjust the name, number or creation code, and move the
 * finished room into the catalogue, so changes have to come before that move.
 */
#include "flow/room_table.h"

#include <set>

#include "core/menu_rooms.h"
#include "core/room_assembly.h"
#include "core/save_file.h"
#include "flow/flow.h"
#include "flow/level_table.h"

namespace thistlewick {
namespace {

namespace fs = std::filesystem;

// Workshop rooms count up from here, so the numbers above room7 must stay free for them.
constexpr int kFirstWorkshopRoom = rooms::room7 + 1;

void keep_textures_sharp(World& world) { world.display.smooth_textures = false; }

void reset_window(World& world) {
  world.display.border = kBlack;
  keep_textures_sharp(world);
}

void flush_textures(World& world) {
  ++world.display.texture_flushes;
  keep_textures_sharp(world);
}

void reset_window_and_textures(World& world) {
  ++world.display.texture_flushes;
  reset_window(world);
}

void begin_consent_room(World& world) {
  game_state(world).clear_checkpoint();
  reset_window_and_textures(world);
  ask_for_consent(world);
}

// The firelands' pool lies far from its room's origin, so that room is larger than the view.
void look_at_far_corner(World& world) { world.move_view_to(world.room().size); }

// A row may leave out the creation code, as map1.tmx does, and its room then gets a null one.
struct Menu {
  int number;
  const char* file;
  void (*creation_code)(World&) = nullptr;
};

constexpr Menu kMenus[] = {
    {rooms::creditintroBKG, "splash.tmx", begin_game},
    {rooms::loadintro, "consent.tmx", begin_consent_room},
    {rooms::intro, "title.tmx", reset_window},
    {rooms::epsiodesel, "episodes.tmx", reset_window_and_textures},
    {rooms::level_select, "map1.tmx"},
    {rooms::level_select1, "map2.tmx", flush_textures},
};

// 7 gives "07" and 12 gives "12". The result is part of file and room names.
std::string two_digits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

class RoomReader {
 public:
  RoomReader(Catalogue& catalogue, fs::path folder) : catalogue_(catalogue), folder_(std::move(folder)) {}

  void add_menus() {
    for (const Menu& menu : kMenus) {
      Room room = read(folder_ / "menus" / menu.file, menu.number);
      room.creation_code = menu.creation_code;
      catalogue_.add_room(std::move(room));
    }
  }

  void add_tutorial() {
    for (int part = 1; part <= rooms::kTutorialCount; ++part) {
      catalogue_.add_room(read_level("tutorial", two_digits(part), rooms::tutorial(part)));
    }
  }

  // Level k is FOLDER/k.tmx, with two digits. Its loading room is its world's, with its own timer.
  void add_land(const Land& land) {
    const std::string file = std::string(land.folder) + ".tmx";
    catalogue_.add_room(read(folder_ / "menus" / file, land.select_room));
    // Read once for each land and copied for each level. The 0 is only a placeholder, since every
    // copy gets its level's own loading_room before it is added.
    const Room loading_screen = read(folder_ / "loading" / file, 0);
    int count = 0;
    for (const Level& level : land.levels) {
      // The count goes up before use, so the first level reads 01.tmx. A level's place in
      // land.levels thus picks its map, and reordering the list would pair room numbers with other
      // maps.
      const std::string digits = two_digits(++count);
      Room loading = loading_screen;
      loading.number = level.loading_room;
      loading.name = "loading_" + (land.folder + digits);
      // The timer goes into the copy, so the timers of earlier levels do not pile up in later
      // loading rooms.
      loading.placements.push_back({.kind = catalogue_.find_kind(level.timer)});
      loading.creation_code = look_at_far_corner;
      catalogue_.add_room(std::move(loading));

      Room room = read_level(land.folder, digits, level.room);
      // These names replace the one that read_level builds from folder and digits.
      if (level.room == rooms::volcano1) room.name = "volcano1";
      if (level.room == rooms::fireland2) {
        room.name = "fireland2";
        room.creation_code = keep_textures_sharp;
      }
      catalogue_.add_room(std::move(room));
    }
  }

  void add_fire_boss() {
    Room room = read_level("firelands", "boss", rooms::room7);
    room.name = "room7";
    catalogue_.add_room(std::move(room));
  }

  void add_workshop() {
    std::error_code no_workshop;  // The game is whole without one.
    // With an error code, a missing folder yields an end iterator instead of an exception, and the
    // loop has nothing to visit.
    const fs::directory_iterator files(folder_ / "workshop", no_workshop);
    int number = kFirstWorkshopRoom;
    // A directory is listed in no fixed order, so the set sorts the paths to give the same numbers
    // on each run. A new file that sorts early moves the later ones up by one.
    for (const fs::path& file : std::set<fs::path>(begin(files), end(files))) {
      // The number rises only for a map, so other files leave no gaps.
      if (file.extension() == ".tmx") catalogue_.add_room(read(file, number++));
    }
  }

 private:
  Room read(const fs::path& file, int number) const {
    return assemble_room(catalogue_, TiledMap::load(file), number, file.stem().string());
  }

  // Folder and stem make the room's name: "tutorial" and "03" give "tutorial03".
  Room read_level(const std::string& land, const std::string& stem, int number) const {
    return assemble_room(catalogue_, TiledMap::load(folder_ / land / (stem + ".tmx")), number, land + stem);
  }

  Catalogue& catalogue_;
  fs::path folder_;
};

}  // namespace

void add_rooms(Catalogue& catalogue, const fs::path& folder) {
  RoomReader reader(catalogue, folder);
  reader.add_menus();
  reader.add_tutorial();
  for (const Land& land : all_lands()) reader.add_land(land);
  reader.add_fire_boss();
  reader.add_workshop();
}

}  // namespace thistlewick
