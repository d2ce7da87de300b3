/*
 * Plays levels in a rig to check what covers or interrupts them: the wipe between rooms, the menus
 * after a death, the two kinds of pause and the health bar. Input comes mostly as keys and taps,
 * followed by a set number of frames, since wipes and menus need time to run. Whether the game was
 * saved is read back from the rig's storage.
 */
#include "core/hud.h"
#include "core/menu_rooms.h"
#include "core/save_file.h"
#include "core/transition.h"
#include "rig.h"

namespace thistlewick {
namespace {

constexpr Vec2 kRetryButton = {800, 420};
constexpr int kLeave = key::numpad(2);

// The extra things go in ahead of the floor and the witch, who starts at x = 100.
Rig level(std::vector<Thing> more = {}) {
  more.insert(more.end(), {floor_piece(), witch_at(100)});
  return Rig(more, {.is_level = true});
}

// The 26 frames let the death play out, so that callers can answer the menu at once.
void die(Rig& rig) {
  rig.lives() = 0;
  rig.play(26);
}

bool has_saved(Rig& rig) {
  return rig.world.services.storage->read("savegame").result == Storage::Reading::Result::kRead;
}

TEST(Transition, TheRoomChangesAtFrameTwentyAndLaterRequestsAreDropped) {
  Rig rig = level();
  EXPECT_TRUE(room_goto_transition(rig.world, rooms::epsiodesel));
  EXPECT_FALSE(room_goto_transition(rig.world, rooms::intro));
  // The room changes after 20 frames and the wipe ends 21 later, 41 in all. The refused request
  // for the intro has no effect on where it leads.
  EXPECT_EQ(rig.play_until([&] { return rig.world.room().number == rooms::epsiodesel; }), 20);
  EXPECT_EQ(rig.play_until([&] { return !is_transition_running(rig.world); }), 21);
}

TEST(Retry, SheReturnsAtHerLastCheckpointUntilHerTriesAreSpent) {
  Rig rig = level({{"checkpoint_o", 300, kStandingY - 150}, {"checkpoint_o", 700, kStandingY - 150}});
  rig.hold(key::kRight);
  rig.play(80);
  rig.let_go(key::kRight);
  // Three deaths leave 2, 1 and 0 tries, and each time she returns to the checkpoint at 700, the
  // last she passed. The fourth death, after the loop, is the game over.
  for (const double tries_left : {2, 1, 0}) {
    die(rig);
    EXPECT_EQ(rig.state().trys, tries_left);
    EXPECT_EQ(rig.has("DorvsAdsCrtl"), tries_left == 0);
    rig.tap(kRetryButton);
    EXPECT_EQ(rig.witch().position(), (Vec2{700, kStandingY - 150}));
    EXPECT_EQ(rig.lives(), 3);
    rig.play();
    EXPECT_EQ(rig.all("checkpoint_o")[0]->frame, 0);
    EXPECT_EQ(rig.all("checkpoint_o")[1]->frame, 1);
  }
  die(rig);
  EXPECT_TRUE(rig.has("gameover_o"));
  rig.tap(kRetryButton);
  // Back where the level first put her: a game over forgets the checkpoint, and trying again saves
  // nothing.
  EXPECT_EQ(rig.witch().x(), 100);
  EXPECT_EQ(rig.state().trys, 3);
  EXPECT_FALSE(has_saved(rig));
}

TEST(Retry, GivingUpSavesAndLeavesButNotWhileAWipeRuns) {
  Rig rig = level();
  die(rig);
  rig.create("sys_transition", {});
  rig.press(kLeave);
  EXPECT_TRUE(rig.has("playerdies_o"));
  // Longer than the 41 frames of a wipe, so the same key is now accepted.
  rig.play(60);
  rig.press(kLeave);
  rig.play(20);
  EXPECT_EQ(rig.world.room().number, rooms::epsiodesel);
  EXPECT_TRUE(has_saved(rig));
}

TEST(Retry, SayingNoToGameOverSavesFreshTries) {
  Rig rig = level({{"checkpoint_o", 100, kStandingY}});
  // With no tries left, the next death is a game over.
  rig.state().trys = 0;
  counters(rig.world).score = 50;
  die(rig);
  rig.press(kLeave);
  EXPECT_EQ(rig.state().checkpointR, 0);
  EXPECT_EQ(counters(rig.world).score, 0);
  // Spoilt in memory, so that the 3 below can only come from loading the save.
  rig.state().trys = 0;
  savegame_load(rig.world);
  EXPECT_EQ(rig.state().trys, 3);
}

TEST(Spellbook, ItFreezesTheLevelAndOffersOnlyOpenSpells) {
  Rig rig = level();
  rig.state().open(Lock::named("spellKClock"));
  rig.tap({1200, 50});
  EXPECT_FALSE(rig.has("oPlayer"));
  rig.press(key::numpad(2));
  EXPECT_EQ(rig.drawings_of("spell2_s").at(0).look.alpha, 0.5);
  EXPECT_EQ(rig.drawings_of("spell_lock_s").size(), 4U);  // the first spell and the open one have none
  rig.tap({800, 170});
  EXPECT_EQ(rig.state().numshoot, 3);
  EXPECT_TRUE(rig.has("oPlayer"));

  // Opening and closing the book without choosing keeps the spell picked before.
  rig.press('P');
  rig.press('P');
  EXPECT_TRUE(rig.has("oPlayer"));
  EXPECT_EQ(rig.state().numshoot, 3);
}

TEST(Spellbook, ThePauseButtonIsAThumbWide) {
  Rig rig = level();
  // This is 53 to the right of and 60 below the tap that opens the book in the test above, and
  // must hit the same button.
  rig.tap({1253, 110});
  EXPECT_TRUE(rig.has("oPause"));
}

TEST(Spellbook, LeavingSavesKeepsTheCheckpointAndHoldsTheLevelUnderTheWipe) {
  Rig rig = level({{"checkpoint_o", 100, kStandingY}});
  const int room = rig.world.room().number;
  rig.play();
  rig.press('P');
  rig.press(key::numpad(8));
  // While the wipe runs, P may neither bring the level back nor open the pause again.
  rig.press('P');
  EXPECT_FALSE(rig.has("oPlayer") || rig.has("oPause"));
  rig.play(20);
  EXPECT_EQ(rig.world.room().number, rooms::epsiodesel);
  // Leaving from the pause keeps the room of the checkpoint, where giving up at a game over sets
  // it to 0.
  EXPECT_EQ(rig.state().checkpointR, room);
  EXPECT_TRUE(has_saved(rig));
}

TEST(SnapshotPause, ItShowsTheLevelAndTakesANewPictureWhenThatIsLost) {
  Rig rig = level();
  rig.play(2);
  rig.create("oPause_new", {});
  rig.play(5);
  EXPECT_EQ(rig.drawings_of("WSR_SPR").size(), 1U);
  rig.send({InputEvent::Type::kPicturesLost});
  rig.play();
  // The level comes back for one frame, so that there is something to take the new picture of, and
  // is then frozen again.
  EXPECT_TRUE(rig.has("oPlayer"));
  rig.play();
  EXPECT_FALSE(rig.has("oPlayer"));
  EXPECT_EQ(rig.drawings_of("WSR_SPR").size(), 1U);

  // With the music off, leaving for the level select must not start its track.
  rig.state().music = 0;
  rig.press(key::kBack);
  rig.play(20);
  EXPECT_EQ(rig.world.room().number, rooms::level_select);
  EXPECT_EQ(rig.times_played("levsel_3"), 0);
}

TEST(Overlays, NoOrderOfPausesDeathsAndWipesLeavesTheGameStuck) {
  const Rig fresh = level();
  const int room = fresh.world.room().number;
  // The seed settles every choice in a run, so the number printed on failure is enough to repeat
  // it.
  for (uint64_t seed = 0; seed < 300; ++seed) {
    Rig rig = fresh;
    Random random(seed);
    for (int action = 0; action < 12 && rig.world.room().number == room; ++action) {
      if (random.one_in(4)) rig.lives() = 0;
      if (random.one_in(6)) room_goto_transition(rig.world, room);
      rig.press(random.pick<int>({'P', key::kEnter, kLeave, key::numpad(3), key::numpad(8), key::numpad(9)}));
      rig.play(random.pick({0, 5, 18, 30}));
    }
    // Long enough for a wipe begun by the last action to end. After that she must have left the
    // room, be playing, or have a menu to answer.
    rig.play(70);
    const bool can_go_on = rig.world.room().number != room || rig.has("oPlayer") || rig.has("oPause") ||
                           rig.has("playerdies_o") || rig.has("gameover_o");
    ASSERT_TRUE(can_go_on && !is_transition_running(rig.world)) << "seed " << seed;
  }
}

TEST(Hud, TheHealthBarShowsItsShareAndNoMore) {
  const Rig rig = level();
  const SpriteId bar = rig.world.catalogue().find_sprite("curtainfall_s");
  const double width = rig.world.catalogue().sprite(bar).width();
  // Out of 10, 5 fills half of the bar, 25 is held at the full width and -3 at nothing. An empty
  // bar may draw no command at all, which counts as width 0.
  for (const auto& [value, share] : {std::pair{5.0, 0.5}, {25.0, 1.0}, {-3.0, 0.0}}) {
    DrawList list;
    Canvas canvas(rig.world.catalogue(), &list, kScreen);
    draw_custom_healthbar(rig.world, canvas, bar, 0, value, 10, {});
    EXPECT_NEAR(list.commands.empty() ? 0 : std::get<SpriteDraw>(list.commands[0]).area.width(),
                width * share, 1);
  }
}

}  // namespace
}  // namespace thistlewick
