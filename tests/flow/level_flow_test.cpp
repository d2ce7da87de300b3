/*
 * These tests follow the way from level button to loading room to level to door, and from a door's
 * overlay onward or back. Most of them put the witch at a door with at_door, then press a key and
 * ask next_room where it led. Progress passes between rigs only through shared options, which
 * carry the save file. The last two tests cover the sprite loaders and the music players.
 */
#include <set>

#include "flow/level_table.h"
#include "flow_rig.h"

namespace thistlewick {
namespace {

Rig at_door(const std::string& door, const Rig::Options& options = {}) {
  // The door stands at the same x as the witch, so she touches it without walking and two frames
  // are enough to set it off.
  Rig rig({floor_piece(), witch_at(300), {door, 300, kFloorY}}, options);
  rig.play(2);
  return rig;
}

// Works on its own copy of the rig, so one overlay can be answered with several keys, each from
// the same moment.
int room_after_key(Rig rig, int key) {
  rig.press(key);
  return next_room(rig);
}

TEST(LevelFlow, TheRoomsHaveTheirNumbers) {
  struct Run {
    std::string folder;
    int first_loading_room;
    int loading_step;
    int first_room;
    int step;
  };
  // Loading rooms and levels each count from a start by a step. Greenland's step of 2 interleaves
  // them, so its third level loads in 24 and plays in 25. Outpost's levels count down while its
  // loading rooms count up, so its second level loads in 150 and plays in 147.
  const Run runs[] = {
      {"greenland", 20, 2, 21, 2},  {"castle", 42, 1, 53, 1},      {"coldmountain", 64, 1, 75, 1},
      {"desert", 86, 1, 97, 1},     {"graveyard", 108, 1, 119, 1}, {"lostworld", 130, 1, 137, 1},
      {"outpost", 149, 1, 148, -1}, {"desert2", 159, 1, 158, -1},  {"firelands", 168, 1, 164, 1}};
  for (const Land& land : all_lands()) {
    // The search result is dereferenced at once, so each land's folder has to be in the table
    // above.
    const Run& run = *std::ranges::find(runs, land.folder, &Run::folder);
    int index = 0;
    for (const Level& level : land.levels) {
      EXPECT_EQ(level.loading_room, run.first_loading_room + index * run.loading_step) << level.button;
      // The index moves on here, so this check has to stay after the one for the loading room.
      EXPECT_EQ(level.room, run.first_room + index++ * run.step) << level.button;
    }
  }
  for (int room = 0; room <= rooms::room7; ++room) {
    EXPECT_NE(game_catalogue()->find_room(room), nullptr) << room;
  }
  for (const auto& [name, room] :
       {std::pair("volcano1", 164), {"fireland2", 165}, {"room7", 172}, {"SelLW1", 7}}) {
    EXPECT_EQ(game_catalogue()->find_room(name), game_catalogue()->find_room(room)) << name;
  }
}

// One save file goes through every world, from button to loading room to level to door.
TEST(LevelFlow, EachDoorOpensTheNextButtonAndEachButtonReachesItsLevel) {
  // Each rig in this test is made from these same options; with fresh ones, a door's unlocking
  // would be lost before the next round.
  const Rig::Options same_save_file;
  const std::set<int> long_loads = {34, 40, 130, 131, 132, 133, 134, 135, 136};
  int levels = 0;
  for (const Land& land : all_lands()) {
    for (size_t index = 0; index < land.levels.size(); ++index, ++levels) {
      const Level& level = land.levels[index];
      SCOPED_TRACE(level.button);
      Rig rig(land.select_room, same_save_file);
      if (index + 1 < land.levels.size()) {
        // The following level is tried before this level's door has been reached, so it must still
        // be shut. The last level of a land has no follower to try.
        rig.tap(rig.first(land.levels[index + 1].button));
        ASSERT_FALSE(is_transition_running(rig.world)) << "the level after it is open too early";
      }
      rig.tap(rig.first(level.button));
      ASSERT_EQ(next_room(rig), level.loading_room);
      const int before = rig.world.frame_count();
      ASSERT_EQ(next_room(rig), level.room);
      EXPECT_EQ(rig.world.frame_count() - before, long_loads.contains(level.loading_room) ? 193 : 140);
      // The returned rig is dropped on purpose: what counts is that reaching the door writes the
      // unlock to the save file, which the next round's button needs.
      at_door(level.door, same_save_file);
    }
  }
  // Guards against a table that has lost entries, since the loops above would pass just as well
  // with fewer levels or none.
  EXPECT_EQ(levels, 76);
}

TEST(LevelFlow, EachOverlayLeadsOnAndBack) {
  const std::map<std::string, std::pair<int, int>> exceptions = {
      {"towLW6", {142, 5}},  {"towLW7", {143, 4}},   {"dooroutpost6", {5, 5}}, {"doordes2_6", {5, 5}},
      {"doorfire5", {5, 5}}, {"backfromGL", {4, 4}}, {"backfromLW", {4, 4}}};
  for (const Land& land : all_lands()) {
    for (size_t index = 0; index < land.levels.size(); ++index) {
      const char* door = land.levels[index].door;
      // The usual way on reads the level at index + 1, so the last door of a land must be listed
      // among the exceptions. Each pair there holds the room onward first and the room back
      // second.
      const auto [next, back] = exceptions.contains(door)
                                    ? exceptions.at(door)
                                    : std::pair(land.levels[index + 1].loading_room, land.map_room);
      const Rig rig = at_door(door);
      EXPECT_EQ(room_after_key(rig, kNextKey), next) << door;
      EXPECT_EQ(room_after_key(rig, kReturnKey), back) << door;
    }
  }
}

TEST(LevelFlow, EveryLevelHoldsItsOwnDoorDressedForItsTheme) {
  for (const Land& land : all_lands()) {
    for (const Level& level : land.levels) {
      Rig rig(level.room);
      EXPECT_EQ(rig.first(level.door).sprite(), rig.world.room().door) << level.room;
    }
  }
}

TEST(LevelFlow, OnlyALockOfExactlyZeroIsOpen) {
  // Cut to a whole number, 0.5 would become 0 and open the level, so the lock has to be compared
  // uncut.
  Rig rig(rooms::level_select_GL, with("lockGL2", 0.5));
  rig.tap(rig.first("lvl1_2_SO"));
  EXPECT_EQ(next_room(rig), kNowhere);
}

TEST(LevelFlow, TheDoorCrownsHerOnceAndTheAnswerClearsTheCheckpoint) {
  // The checkpoint starts at a value other than zero so that its clearing by the tap can be seen.
  Rig rig = at_door("object75", with("checkpointR", 21));
  // Counts of exactly one after 30 more frames show that the door does not go off again in each
  // frame.
  rig.play(30);
  EXPECT_FALSE(rig.has("oPlayer"));
  EXPECT_EQ(rig.count("Kest_wins_o"), 1);
  EXPECT_EQ(rig.count("DorvsAdsCrtl"), 1);
  EXPECT_EQ(rig.times_played("winmus_14"), 1);
  rig.tap({480, 512});
  EXPECT_FALSE(rig.has("togreenlandcave1"));
  EXPECT_EQ(rig.state().checkpointR, 0);
  EXPECT_EQ(rig.times_played("levsel_3"), 1);
  EXPECT_FALSE(at_door("object75", with("ads", 0)).has("DorvsAdsCrtl"));
}

TEST(LevelFlow, NoExitStartsMusicThatIsSwitchedOff) {
  for (const char* door : {"object75", "backfromGL", "tutor_back"}) {
    for (const int key : {kReturnKey, kNextKey}) {
      Rig rig = at_door(door, with("music", 0));
      rig.press(key);
      EXPECT_EQ(rig.times_played("winmus_14") + rig.times_played("levsel_3"), 0) << door;
    }
  }
}

TEST(LevelFlow, AnOverlayWhoseRequestIsRefusedCanBeAnsweredAgain) {
  Rig rig = {{"tutor_go2_o"}};
  // A wipe to the room's own number is started first, so the key press falls into a running wipe
  // and its request is refused. The overlay must survive that and still answer once the wipe is
  // over.
  room_goto_transition(rig.world, rig.world.room().number);
  rig.play(25);
  rig.press(kReturnKey);
  EXPECT_FALSE(rig.has("DorvsAdsCrtl"));
  wait_for_wipe(rig);
  EXPECT_EQ(room_after_key(rig, kNextKey), 19);
}

TEST(LevelFlow, TheOddDoorsTimersAndButtonsGoStraightToTheirRooms) {
  for (const auto& [kind, room] : {std::pair("toroom7", 172),
                                   {"tofireland3", 166},
                                   {"tutwarp2o", 17},
                                   {"tutor_next_o", 18},
                                   {"tutor_next_2_o", 19},
                                   {"tutor_back", 4},
                                   {"timerTUT1", 16},
                                   {"timerTUT2", 18},
                                   {"timerTUT3", 19}}) {
    Rig rig = at_door(kind);
    // No key is pressed: standing at the thing, or letting its time run out, has to be enough.
    EXPECT_EQ(next_room(rig), room) << kind;
  }
  for (const auto& [button, room] : {std::pair("lvl1fire", 164), {"lvl3fire", 166}, {"lvl_boss1_SO", 172}}) {
    Rig rig = {{button, 300, 300}};
    rig.tap(rig.first(button));
    EXPECT_EQ(next_room(rig), room) << button;
  }
}

TEST(SpriteLoaders, AWorldLoaderSetsOutItsRowAndEachEndsOnItsLastSprite) {
  Rig rig = {{"GYload1", 500, 300}, {"GLork1load", 100, 100}};
  EXPECT_EQ(rig.first("Kestra_Load").position(), (Vec2{500, 300}));
  // With the loader at x 500, this piece sits 50 to its right and the torch 99.
  EXPECT_EQ(rig.first("CAbatstonoload").x(), 550);
  EXPECT_EQ(rig.first("torchO").x(), 599);
  rig.play(120);
  EXPECT_EQ(rig.drawings_of("ork1_axe_s").size(), 1);
}

TEST(MusicPlayers, APlayerSilencesTheLastRoomAndHeedsTheSetting) {
  for (const int music : {0, 1}) {
    Rig rig({{"snd_desert1"}}, with("music", music));
    rig.play();
    EXPECT_EQ(rig.world.sounds().at(0).action, SoundRequest::Action::kStopAll);
    // The setting doubles as the expected number of plays: 0 for silence, 1 for one start. The
    // stop request comes first in both cases.
    EXPECT_EQ(rig.times_played("desertmus_11"), music);
  }
}

}  // namespace
}  // namespace thistlewick
