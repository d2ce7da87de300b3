#include "app/downloads.h"

#include <gmock/gmock.h>

#include <map>

namespace thistlewick {
namespace {

class FakePacks : public PackSource {
 public:
  std::map<std::string, PackProgress> packs;
  std::vector<std::string> hurried;

  PackProgress progress(const std::string& pack) override { return packs[pack]; }
  void hurry(const std::vector<std::string>& wanted) override {
    hurried.insert(hurried.end(), wanted.begin(), wanted.end());
  }
  void room_shown(int) override {}
};

const PackList kList = PackList::parse(
    "pack menus\npack levels\npack castle\nneeds 9 menus\nneeds 42 menus levels castle\nasks 9 levels "
    "castle\n",
    "packs.txt");

TEST(Downloads, WithoutAListEveryRoomIsHere) {
  Downloads downloads;
  downloads.room_started(42);
  EXPECT_EQ(downloads.arrived(42), 1);
}

// What has come counts by bytes, and the room may start only when every pack that it needs is whole.
TEST(Downloads, ARoomIsHereOnlyOnceAllItsPacksAre) {
  auto source = std::make_unique<FakePacks>();
  FakePacks& packs = *source;
  Downloads downloads(kList, std::move(source));
  packs.packs = {{"menus", {100, 100}}, {"levels", {50, 300}}, {"castle", {0, 0}}};
  EXPECT_NEAR(downloads.arrived(42), 50.0 / 301, 1e-9);  // a pack that has not begun counts as one byte
  EXPECT_EQ(downloads.arrived(9), 1);
  packs.packs["levels"] = {300, 300};
  packs.packs["castle"] = {99, 100};
  EXPECT_LT(downloads.arrived(42), 1);
  packs.packs["castle"] = {100, 100};
  EXPECT_EQ(downloads.arrived(42), 1);
}

TEST(Downloads, ARoomAsksForWhatItNeedsAndThenForWhatItWantsNext) {
  auto source = std::make_unique<FakePacks>();
  FakePacks& packs = *source;
  Downloads downloads(kList, std::move(source));
  downloads.room_started(9);
  EXPECT_THAT(packs.hurried, testing::ElementsAre("menus", "levels", "castle"));
  packs.hurried.clear();
  downloads.room_started(3);  // a room that the list does not name
  EXPECT_THAT(packs.hurried, testing::IsEmpty());
}

}  // namespace
}  // namespace thistlewick
