// Plays as a player would: by taps and keys alone, never setting a field or watching an advert.

#include "flow/flow_rig.h"
#include "flow/level_table.h"
#include "playtest/route.h"

namespace thistlewick {
namespace {

// In the order of all_lands().
constexpr const char* kLandButtons[] = {"greenland_o", "castle_lvl_selO", "upthehills_o",
                                        "desert_o",    "level_sel_GY_o",  "lostworld",
                                        "Outpost_o",   "Desert2_o1",      "Firelands_o"};

class Player {
 public:
  Player() { rig_.world.set_makes_picture(false); }

  GameState& state() { return rig_.state(); }
  int room() const { return rig_.world.room().number; }

  // From the splash to the map, with whatever the save file holds.
  void launch(int map_room) {
    rig_ = Rig(rooms::creditintroBKG, same_save_file_);
    rig_.world.set_makes_picture(false);
    arrive_in(rooms::loadintro);
    rig_.tap(kNoButton);
    arrive_in(rooms::intro);
    tap("start_obj");
    arrive_in(rooms::epsiodesel);
    tap(map_room == rooms::level_select ? "Epsiode1_o" : "Epsiode2_o");
    arrive_in(map_room);
  }

  void play_tutorial() {
    tap("tutor_o");
    arrive_in(rooms::kFirstTutorial);
    while (room() != rooms::level_select) {
      const int here = room();
      if (rig_.has("oPlayer")) follow_route();
      if (room() == here && next_room(rig_) == kNowhere) give_up("the tutorial does not go on");
    }
  }

  // From its map. Says whether the gate was open.
  bool enter_land(size_t land) {
    tap(kLandButtons[land]);
    return next_room(rig_) == all_lands()[land].select_room;
  }

  // From the level select, by the next key from one level to the other, and back to a map.
  void play_through(const Land& land) {
    tap(land.levels.front().button);
    for (const Level& level : land.levels) {
      arrive_in(level.room);
      follow_route();
      rig_.press(kNextKey);
    }
    next_room(rig_);
  }

  void beat_fire_boss() {
    tap("lvl_boss1_SO");
    arrive_in(rooms::room7);
    follow_route();
  }

 private:
  [[noreturn]] void give_up(const std::string& why) const {
    throw std::runtime_error(rig_.world.room().name + ": " + why);
  }

  void tap(const std::string& button) {
    rig_.play_until([&] { return rig_.has(button) && !is_transition_running(rig_.world); });
    rig_.tap(rig_.first(button));
  }

  void arrive_in(int number) {
    if (rig_.play_until([&] { return room() == number; }) < 0)
      give_up("no way on to room " + std::to_string(number));
  }

  void follow_route() {
    const auto route = playtest::InputScript::load(playtest::route_file(rig_.world.room()));
    const playtest::Fate fate(rig_.world.catalogue());
    for (int frame = 1; !fate.has_won(rig_.world); ++frame) {
      if (frame > route.last_frame() + rig_.world.frame_rate) give_up("the route does not reach the exit");
      for (const InputEvent& event : route.events_at(frame)) rig_.send(event);
      rig_.play();
    }
    for (const int held : {key::kLeft, key::kRight, key::kUp, key::kDown, key::kSpace}) rig_.let_go(held);
  }

  Rig::Options same_save_file_;
  Rig rig_{rooms::creditintroBKG, same_save_file_};
};

// Short of gold, a player goes back to the world that she has just finished.
void enter_with_enough_gold(Player& player, size_t land) {
  constexpr int kMostReplays = 10;
  for (int replays = 0;; ++replays) {
    player.launch(all_lands()[land].map_room);
    if (player.enter_land(land)) return;
    ASSERT_TRUE(land > 0 && replays < kMostReplays)
        << "the gate of " << all_lands()[land].folder << " stays shut";
    player.launch(all_lands()[land - 1].map_room);
    ASSERT_TRUE(player.enter_land(land - 1));
    player.play_through(all_lands()[land - 1]);
  }
}

TEST(WholeGame, CanBePlayedFromTheSplashToTheFireBoss) {
  Player player;
  player.launch(rooms::level_select);
  player.play_tutorial();
  for (size_t land = 0; land < all_lands().size(); ++land) {
    ASSERT_NO_FATAL_FAILURE(enter_with_enough_gold(player, land));
    player.play_through(all_lands()[land]);
  }
  ASSERT_NO_FATAL_FAILURE(enter_with_enough_gold(player, all_lands().size() - 1));
  player.beat_fire_boss();

  player.launch(rooms::level_select);
  EXPECT_THAT(player.state().locks, testing::Each(0));
}

}  // namespace
}  // namespace thistlewick
