/*
 * Reads the command line, loads the catalogue, opens the window and runs a world in it. Loading is
 * a task behind a future, which carries the catalogue and the first room back to play(), where
 * they meet the window. The web and desktop builds differ in how that task is launched and where
 * progress is kept. An exception that reaches main becomes a line on the error stream and exit
 * code 2.
 */
#include <CLI/CLI.hpp>
#include <future>
#include <iostream>
#include <random>

#include "app/game.h"
#include "app/game_window.h"
#include "flow/local_adverts.h"
#include "platform/folder_storage.h"
#include "platform/web_storage.h"

namespace thistlewick {
namespace {

constexpr int kExitMistake = 2;

constexpr const char* kControls =
    R"(Keyboard: arrows walk and jump, space casts and held runs, Enter or P pauses, backspace goes back.
Gamepad:  stick or d-pad walks, A jumps, X casts, B held runs, Start pauses, Back goes back.
In menus, tap or click, or move the highlight and press Enter, space or A.
Progress is kept in the file "savegame" in the working folder.)";

struct LoadedGame {
  std::shared_ptr<const Catalogue> catalogue;
  int first_room;
};

LoadedGame load_game(const std::filesystem::path& assets, const std::string& room) {
  const auto catalogue = std::make_shared<Catalogue>(load_catalogue(assets));
  return {catalogue, choose_room(*catalogue, room)};
}

#ifdef __EMSCRIPTEN__
// A page has no threads, so the game is read first. Its save file is in the browser's storage.
std::future<LoadedGame> start_loading(const std::filesystem::path& assets, const std::string& room) {
  // Deferred work runs on the calling thread inside loading.get(), so nothing is read until play()
  // asks for the result.
  return std::async(std::launch::deferred, load_game, assets, room);
}
std::shared_ptr<Storage> open_storage() { return std::make_shared<BrowserStorage>("/save"); }
#else
// The game is read while the graphics driver starts, which takes longer.
std::future<LoadedGame> start_loading(const std::filesystem::path& assets, const std::string& room) {
  return std::async(std::launch::async, load_game, assets, room);
}
std::shared_ptr<Storage> open_storage() { return std::make_shared<FolderStorage>("."); }
#endif

void play(const std::string& room) {
  const std::filesystem::path assets = find_assets();
  std::future<LoadedGame> loading = start_loading(assets, room);
  std::unique_ptr<Window> bare_window;
  try {
    bare_window = std::make_unique<Window>();
  } catch (const std::exception&) {
    loading.get();  // A mistake in a room is worth hearing of even where there is no display.
    // Reached only if loading succeeded; otherwise get() has already thrown the loading error in
    // place of the window's.
    throw;
  }
  const auto [catalogue, first_room] = loading.get();
  // The window keeps a plain reference to the catalogue, so the shared pointer above must outlive
  // it. Declaration order sees to that, as locals are destroyed in reverse.
  const auto window = std::make_shared<GameWindow>(*catalogue, assets, std::move(bare_window));
  const Services services = {
      .storage = open_storage(), .desktop = window, .adverts = std::make_shared<LocalAdverts>(*catalogue)};
  World world = start_game(catalogue, services, std::random_device()(), first_room);
  window->run(world);
}

}  // namespace
}  // namespace thistlewick

int main(int argc, char** argv) try {
  CLI::App command("Thistlewick: a young witch, six spells, nine worlds.", "thistlewick");
  std::string room = "0";
  command.add_option("--room", room, "Start in this room: a number, a name or a .tmx file")
      ->option_text("ROOM");
  command.set_version_flag("--version", "Thistlewick " THISTLEWICK_VERSION);
  command.footer(thistlewick::kControls);
  try {
    // Help and version requests arrive as CLI::Success, which exit() prints and turns into 0. A
    // mistyped option is another exception and falls through to the outer handler.
    command.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  }
  thistlewick::play(room);
} catch (const std::exception& error) {
  std::cerr << "thistlewick: " << error.what() << '\n';
  return thistlewick::kExitMistake;
}
