/*
 * These tests cover the menus, the title screen and the rating question, mostly by opening a room,
 * tapping a button or pressing a key and asking next_room where it led. Button sizes and overlaps
 * are measured on the tap targets that the world reports. Gates are checked twice, once by
 * behaviour at the exact gold and once against the number painted in the drawing files. Each case
 * starts from a rig of its own, so gold and settings do not leak between cases.
 */
#include <pugixml.hpp>

#include "flow/map_buttons.h"
#include "flow/publisher.h"
#include "flow_rig.h"

namespace thistlewick {
namespace {

using testing::ElementsAre;

int room_after_tap(int room, const std::string& button, double gold = 0) {
  Rig rig(room, with("gold", gold));
  rig.tap(rig.first(button));
  return next_room(rig);
}

// Plays the title for 120 frames first, so that tests tap its pieces after the opening has passed.
Rig settled_title(const Rig::Options& options = {}) {
  Rig rig(rooms::intro, options);
  rig.play(120);
  return rig;
}

void expect_clear_thumb_sized_buttons(Rig& rig) {
  constexpr double kThumb = 80;
  const std::vector<TapTarget> targets = rig.world.tap_targets();
  for (const TapTarget& target : targets) {
    ASSERT_GE(std::min(target.area.width(), target.area.height()), kThumb);
    // The count includes the target itself, so 1 means that no other target touches it.
    ASSERT_EQ(std::ranges::count_if(targets,
                                    [&](const TapTarget& other) { return other.area.overlaps(target.area); }),
              1);
  }
}

TEST(Menus, NoButtonIsTooSmallOrOverlapsAnother) {
  // Relies on the menu rooms being numbered without a gap between these two.
  for (int room = rooms::epsiodesel; room <= rooms::level_select_Fire; ++room) {
    SCOPED_TRACE(room);
    Rig rig(room);
    expect_clear_thumb_sized_buttons(rig);
  }
}

TEST(Menus, EachGateOpensAtExactlyItsGold) {
  int gates = 0;
  for (const int map : {rooms::level_select, rooms::level_select1}) {
    const Rig rig(map);
    for (const MapButton& button : map_buttons()) {
      // Buttons without a gate, without a room or not on this map are passed over; the tally below
      // notices if one drops out by mistake.
      if (!button.gate || !button.room || !rig.has(button.name)) continue;
      ++gates;
      // Tests both sides of the limit: for a gate of 500, 499 gold must lead nowhere and 500 must
      // open the room.
      EXPECT_EQ(room_after_tap(map, button.name, *button.gate - 1), kNowhere) << button.name;
      EXPECT_EQ(room_after_tap(map, button.name, *button.gate), *button.room) << button.name;
    }
  }
  EXPECT_EQ(gates, 8);
}

// The drawing of a locked world shows the gold that opens it.
TEST(Menus, EachGateIsPaintedOnItsLockedLook) {
  std::map<std::string, pugi::xml_document> drawings;
  for (const auto& file : std::filesystem::directory_iterator(THISTLEWICK_SOURCE "/assets/art/flow")) {
    // Parses each drawing in place in the map, since a pugixml document cannot be copied and its
    // nodes are valid only as long as it lives.
    ASSERT_TRUE(drawings[file.path().filename()].load_file(file.path().c_str())) << file.path();
  }
  const auto painted_on = [&](const std::string& sprite) {
    for (const auto& [file, drawing] : drawings) {
      const pugi::xml_node shown =
          drawing.select_node(("//art:sprite[@name='" + sprite + "']").c_str()).node();
      if (!shown) continue;
      const std::string looks = shown.attribute("show").value();
      // The first id in the list is the locked look, so "a b" gives "a". With a single id there is
      // no space to find and substr keeps the whole string.
      const std::string locked = looks.substr(0, looks.find(' '));
      std::vector<std::string> words;
      for (const pugi::xpath_node text : drawing.select_nodes(("//g[@id='" + locked + "']//text").c_str())) {
        // Reads only text that stands directly in the element; a number wrapped in a nested
        // element would come out empty.
        words.emplace_back(text.node().child_value());
      }
      return words;
    }
    // A sprite that no drawing names yields no words, so the check below fails and names the
    // button.
    return std::vector<std::string>();
  };
  for (const MapButton& button : map_buttons()) {
    if (!button.gate) continue;
    // The cast keeps the digits plain: to_string on a floating value would give 500.000000, which
    // no drawing shows.
    EXPECT_THAT(painted_on(button.sprite), testing::Contains(std::to_string(static_cast<int>(*button.gate))))
        << button.name;
  }
}

TEST(Menus, TheOtherButtonsLeadWhereTheySay) {
  for (const auto& [from, button, to] : {std::tuple(3, "Epsiode1_o", 4),
                                         {3, "Epsiode2_o", 5},
                                         {3, "Epsiode3_o", kNowhere},
                                         {3, "backtointro", 2},
                                         {4, "greenland_o", 6},
                                         {4, "tutor_o", 15},
                                         {4, "next_level_sel", 5},
                                         {4, "backtoepisode_o", 3},
                                         {5, "back_lev_sel", 4},
                                         {5, "backtoepisode_o", 3},
                                         {9, "backbutton", 4},
                                         {12, "backbuttonsle1", 5}}) {
    EXPECT_EQ(room_after_tap(from, button), to) << button;
  }
}

TEST(Menus, TheBackKeyLeadsOneLevelUpFromEveryMenu) {
  const std::map<int, int> parents = {{3, 2}, {4, 3},  {5, 4},  {6, 4},  {7, 5},  {8, 4},
                                      {9, 4}, {10, 4}, {11, 4}, {12, 5}, {13, 5}, {14, 5}};
  for (const auto& [room, parent] : parents) {
    Rig rig(room);
    rig.press(key::kBack);
    EXPECT_EQ(next_room(rig), parent) << room;
  }
  // The title has no menu above it, so there the back key ends the game instead.
  Rig title(rooms::intro);
  title.press(key::kBack);
  EXPECT_TRUE(title.world.has_ended());
}

TEST(Menus, OnlyAnUngatedButtonShattersAndItOpensAfterTheLastTap) {
  Rig rig(rooms::level_select);
  for (const char* button : {"desert_o", "desert_o", "greenland_o"}) rig.tap(rig.first(button));
  EXPECT_FALSE(rig.has("obj_breakable_chunk"));
  rig.play(20);
  rig.tap(rig.first("greenland_o"));
  EXPECT_GE(rig.count("obj_breakable_chunk"), 84);
  // The 50 frames count from the last tap. Had the wait run from the first tap on this button, at
  // least 20 of them would already be gone and no more than 30 would remain.
  EXPECT_EQ(rig.play_until([&] { return rig.world.room().number == rooms::level_select_GL; }), 50);
}

TEST(Menus, APagingButtonTappedDuringTheWipeIsNotLost) {
  Rig rig(rooms::level_select1);
  rig.tap(rig.first("back_lev_sel"));
  next_room(rig);
  // next_room returns as soon as the room number changes, while the wipe is still running, so this
  // tap falls in the middle of it. The button must still be there to be tapped again.
  rig.tap(rig.first("next_level_sel"));
  EXPECT_TRUE(rig.has("next_level_sel"));
}

TEST(Title, ItsPiecesSwayTogetherInsideThePictureForEver) {
  Rig rig = settled_title();
  const Instance& start = rig.first("start_obj");
  const Instance& logo = rig.first("velklogo2");
  for (int frame = 0; frame < 20000; ++frame) {
    rig.play();
    // The speed keeps its size and only changes sign at each turn, hence the absolute value.
    ASSERT_EQ(std::abs(start.hspeed), 4);
    ASSERT_NEAR(start.x(), logo.x(), 6);
    for (const char* piece : {"velklogo2", "menuwitchO", "start_obj", "exit_O", "high_o", "revoke_o"}) {
      const Box picture = rig.first(piece).picture_bounds();
      // Clipping leaves the size unchanged only if the whole picture lies on the screen.
      ASSERT_EQ(picture.clipped_to(kScreen).size(), picture.size()) << piece << " in frame " << frame;
    }
    // An ASSERT inside the helper leaves only the helper; this wrapper also ends the test, rather
    // than failing again in each later frame.
    ASSERT_NO_FATAL_FAILURE(expect_clear_thumb_sized_buttons(rig));
  }
}

TEST(Title, AToggleShowsItsSettingAndFlipsItWithoutSaving) {
  for (const auto& [setting, at_0, at_1] : {std::tuple("lowhigh", "high_o", "low_o"),
                                            {"music", "music_off", "music_on"},
                                            {"normalspeed", "turbospeed_o", "normalspeed_o"}}) {
    for (const int value : {0, 1}) {
      Rig rig = settled_title(with(setting, value));
      rig.tap(rig.first(value == 0 ? at_0 : at_1));
      // A setting of 0 must become 1 and a 1 must become 0, and the button on show must change
      // with it.
      EXPECT_EQ(*rig.state().field(setting), 1 - value) << setting;
      EXPECT_TRUE(rig.has(value == 0 ? at_1 : at_0)) << setting;
      EXPECT_EQ(rig.times_played("titelmusik_1"), 1) << setting;
      EXPECT_EQ(rig.world.services.storage->read(kSaveFile).bytes, "");
    }
  }
}

TEST(Title, OnlyAnAddressThatIsSetIsOpened) {
  Rig rig = settled_title();
  const RecordedDesktop& desktop = record_desktop(rig);
  for (const char* address : {"", "https://example.org/social"}) {
    publisher(rig.world).social_page = address;
    rig.tap(rig.first("fb_o"));
  }
  EXPECT_THAT(desktop.pages, ElementsAre("https://example.org/social"));
  rig.tap(rig.first("exit_O"));
  EXPECT_TRUE(rig.world.has_ended());
}

TEST(RateMe, EachAnswerDoesItsOwnThingAndLeaves) {
  struct Answer {
    int key;
    double rateme;
    size_t pages;
    int room;
  };
  // Only key 104 opens the rating page, though 96 stores the same 1. The back key stores 0 and
  // goes to room 4, while the others go on to room 5.
  for (const Answer& answer : {Answer{104, 1, 1, 5}, {105, 0, 0, 5}, {96, 1, 0, 5}, {key::kBack, 0, 0, 4}}) {
    SCOPED_TRACE(answer.key);
    Rig rig({{"ratemecntrl", 100, 100}, {"backepiHW"}}, with("music", 0));
    const RecordedDesktop& desktop = record_desktop(rig);
    publisher(rig.world).rating_page = "https://example.org/rate";
    rig.tap(rig.first("ratemecntrl"));
    rig.press(answer.key);
    EXPECT_EQ(next_room(rig), answer.room);
    // Reads the save file rather than the running state, so an answer that was never written would
    // be noticed.
    EXPECT_EQ(saved_state(rig).rateme, answer.rateme);
    EXPECT_EQ(desktop.pages.size(), answer.pages);
    EXPECT_EQ(rig.times_played("levsel_3"), 0);
  }
}

}  // namespace
}  // namespace thistlewick
