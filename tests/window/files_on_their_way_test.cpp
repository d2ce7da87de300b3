// A room whose files are still on their way, as on the web, in the real window.

#include "app/game.h"
#include "app/game_window.h"
#include "rig.h"

namespace thistlewick {
namespace {

// Reads the progress of the pack named "level" through a pointer into the test, which can so let
// it arrive in the middle of play. Any other pack counts as complete, 1 of 1. The PackProgress
// must outlive this object.
class SlowPacks : public PackSource {
 public:
  explicit SlowPacks(PackProgress* level) : level_(level) {}
  PackProgress progress(const std::string& pack) override {
    return pack == "level" ? *level_ : PackProgress{1, 1};
  }
  void hurry(const std::vector<std::string>&) override {}
  void room_shown(int) override {}

 private:
  PackProgress* level_;
};

TEST(FilesOnTheirWay, HoldTheWorldUntilTheyAreHere) {
  Rig rig{{floor_piece(), witch_at(100)}, {.is_level = true}};
  const int room = rig.world.room().number;
  PackProgress level = {40, 100};
  // The list is built with the number of the rig's own room, so that this room needs both packs,
  // and only "level" holds it up.
  Downloads downloads(
      PackList::parse("pack menus\npack level\nneeds " + std::to_string(room) + " menus level\n",
                      "packs.txt"),
      std::make_unique<SlowPacks>(&level));
  GameWindow window{*game_catalogue(), find_assets(), std::make_unique<Window>(), std::move(downloads)};
  const int frames = rig.world.frame_count();
  for (int turn = 0; turn < 5; ++turn) window.play_frame(rig.world);
  EXPECT_EQ(rig.world.frame_count(), frames) << "nothing moves while the level's pack is on its way";

  level.received = 100;
  for (int turn = 0; turn < 5; ++turn) window.play_frame(rig.world);
  // Exactly five, one for each turn since the pack arrived: the turns spent waiting are not made
  // up for.
  EXPECT_EQ(rig.world.frame_count(), frames + 5);
}

}  // namespace
}  // namespace thistlewick
