/*
 * Gets the game from files on disk to a world ready to play. find_assets locates the files,
 * load_catalogue turns them into a catalogue, and choose_room may still add a room to it. After
 * that the catalogue is shared as const, and prepare_game and start_game build worlds on it.
 */
#include "app/game.h"

#include "core/definitions.h"
#include "core/menu_rooms.h"
#include "core/room_assembly.h"
#include "core/save_file.h"
#include "enemies/enemies.h"
#include "environment/environment.h"
#include "flow/flow.h"
#include "flow/room_table.h"

namespace thistlewick {

namespace fs = std::filesystem;

fs::path find_assets() {
#ifdef __EMSCRIPTEN__
  return "/assets";  // where the page puts them
#else
  // The link leads to the running program itself, so the working directory does not matter: a
  // program in /usr/bin looks in /usr/bin/assets, then in /usr/share/thistlewick.
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = beside / "assets";
  const fs::path installed = beside.parent_path() / "share" / "thistlewick";
  if (exists(built)) return built;
  if (exists(installed)) return installed;
  throw std::runtime_error("the game's files are neither in " + built.string() + " nor in " +
                           installed.string());
#endif
}

Catalogue load_catalogue(const fs::path& assets) {
  CatalogueBuilder builder = CatalogueBuilder::load(assets);
  define_core(builder);
  define_environment(builder);
  define_enemies(builder);
  define_flow(builder);
  Catalogue catalogue = std::move(builder).finish();
  // Rooms come last, because add_rooms works on the finished catalogue.
  add_rooms(catalogue, assets / "rooms");
  return catalogue;
}

int choose_room(Catalogue& catalogue, const std::string& room) {
  const bool is_file = room.ends_with(".tmx");
  for (const auto& [number, known] : catalogue.rooms()) {
    // With an error code, a path that does not exist counts as no match instead of throwing.
    std::error_code error;
    if (is_file ? fs::equivalent(room, known.file, error)
                : room == known.name || room == std::to_string(number)) {
      return number;
    }
  }
  if (!is_file) throw std::runtime_error("there is no room " + room);
  // One above the highest number in use, so it cannot clash with a known room.
  Room added = assemble_room(catalogue, TiledMap::load(room), catalogue.rooms().rbegin()->first + 1, room);
  if (catalogue.find_room(added.name) != nullptr) added.name = room;
  return catalogue.add_room(std::move(added)).number;
}

World prepare_game(std::shared_ptr<const Catalogue> catalogue, Services services, uint64_t seed, int room) {
  World world(std::move(catalogue), std::move(services), seed);
  if (room != rooms::creditintroBKG) begin_game(world);
  return world;
}

World start_game(std::shared_ptr<const Catalogue> catalogue, Services services, uint64_t seed, int room) {
  World world = prepare_game(std::move(catalogue), std::move(services), seed, room);
  world.start(room);
  return world;
}

}  // namespace thistlewick
