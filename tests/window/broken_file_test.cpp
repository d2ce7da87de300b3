// A game file that cannot be read, met in the middle of play.

#include <gmock/gmock.h>

#include "app/game.h"
#include "app/game_window.h"
#include "engine/file_error.h"
#include "rig.h"
#include "scratch_folder.h"

namespace thistlewick {
namespace {

namespace fs = std::filesystem;

// The game's files, each a link in a folder of its own, but for the witch's drawing, which is a few bytes of
// nothing. Written anywhere but in the scratch folder, it would break the game's own.
fs::path files_with_a_broken_witch(const fs::path& folder) {
  const Catalogue& catalogue = *game_catalogue();
  const SpriteId witch = catalogue.kind(catalogue.find_kind("oPlayer")).sprite;
  const fs::path page = fs::path("art") / catalogue.pages()[catalogue.sprite(witch).cels[0].page].file;
  const fs::path assets = folder / "assets";
  const fs::path game_files = canonical(find_assets());
  create_directories(assets);
  for (const auto& entry :
       fs::recursive_directory_iterator(game_files, fs::directory_options::follow_directory_symlink)) {
    const fs::path place = assets / entry.path().lexically_relative(game_files);
    if (entry.is_directory()) {
      create_directories(place);
    } else if (place != assets / page) {
      create_symlink(entry.path(), place);
    }
  }
  const fs::path broken = assets / page;
  if (is_symlink(broken) || !weakly_canonical(broken).string().starts_with(canonical(folder).string())) {
    throw std::runtime_error(broken.string() + " is not in the scratch folder");
  }
  std::ofstream(broken) << "nothing";
  return broken;
}

TEST(BrokenFiles, AreToldInTheWindowWhichWaitsForAnAnswer) {
  const ScratchFolder folder;
  const fs::path broken = files_with_a_broken_witch(folder.path());
  GameWindow window(*game_catalogue(), folder.path() / "assets");
  Rig rig({floor_piece(), witch_at(100)});

  SDL_Event answer{};
  answer.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_SPACE}};
  SDL_PushEvent(&answer);
  EXPECT_THAT([&] { window.run(rig.world); },
              testing::ThrowsMessage<FileError>(testing::StartsWith(broken.string() + ": cannot be read")));
  SDL_PumpEvents();
  EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 0);
}

}  // namespace
}  // namespace thistlewick
