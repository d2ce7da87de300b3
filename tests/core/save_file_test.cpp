/*
 * Saves progress into a scratch folder and reads it back by launching the game again. Each launch
 * builds a new World, so progress passes from one to the next through the file alone. Around that
 * round trip the tests damage the file, put something unreadable in its place, take away disk
 * space or descriptors, and kill the game while it saves. What they look for is the gold that
 * comes back, the messages shown and the names left in the folder.
 */
#include "core/save_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <csignal>

#include "app/game.h"
#include "core/encodings.h"
#include "core/menu_rooms.h"
#include "engine/file_error.h"
#include "memory_limit.h"
#include "platform/folder_storage.h"
#include "rig.h"
#include "scratch_folder.h"

namespace thistlewick {
namespace {

// Records a message and returns at once. The fixture shares one object between its launches, so
// shown gathers the messages of them all.
struct Messages : Desktop {
  void show_message_and_wait(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

class SaveFile : public testing::Test {
 protected:
  World launch() {
    return prepare_game(game_catalogue(), {std::make_shared<FolderStorage>(folder.path()), messages}, 0, 1);
  }
  void save_gold(double gold) {
    World world = launch();
    game_state(world).gold = gold;
    savegame_save(world);
  }
  double gold_at_launch() {
    World world = launch();
    return game_state(world).gold;
  }
  std::set<std::string> files_in_folder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  ScratchFolder folder;
  // Initialised from folder, which therefore has to be declared above it.
  std::filesystem::path file = folder.path() / "savegame";
  std::shared_ptr<Messages> messages = std::make_shared<Messages>();
};

TEST(Encodings, MatchThePublishedExamples) {
  EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5_hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
  EXPECT_EQ(base64_encode("foob"), "Zm9vYg==");
  EXPECT_EQ(base64_decode("Zm9vYmE="), "fooba");
}

TEST_F(SaveFile, EverySavedFieldComesBackFromItsOwnSlot) {
  World before = launch();
  double value = 100.25;
  // Gives each field a value of its own, 101.25, 102.25 and so on, so swapped slots and lost
  // fractions both show up as a mismatch.
  for (const GameState::Field& field : game_state(before).fields()) *field.value = ++value;
  savegame_save(before);

  World after = launch();
  const std::vector<GameState::Field> fields = game_state(after).fields();
  EXPECT_EQ(
      std::ranges::count_if(
          fields, [&](const auto& field) { return *field.value == *game_state(before).field(field.name); }),
      82);

  std::istringstream text(string_load_encrypted(read_whole_file(file)).value());
  const std::vector<double> slots{std::istream_iterator<double>(text), {}};
  ASSERT_EQ(slots.size(), kSavedSlots);
  const std::map<size_t, const char*> landmarks = {
      {0, "gold"},     {11, "lockCM2"}, {30, "lockCAboss"}, {51, "trys"},       {55, "spellKClock"},
      {62, "lowhigh"}, {69, "lockLW7"}, {70, "optin"},      {76, "lockDes2_2"}, {84, "lockFire5"}};
  for (const auto& [slot, name] : landmarks) EXPECT_EQ(slots[slot], *game_state(before).field(name)) << name;
  // Field values here start at 101.25, so a 1 in these slots cannot have come from a field.
  for (const size_t reserved : {52U, 58U, 59U}) EXPECT_EQ(slots[reserved], 1);
}

TEST_F(SaveFile, AnyChangedByteAndAnyTruncationIsCaught) {
  save_gold(5);
  const std::string sound = read_whole_file(file);
  GameState state;
  for (size_t i = 0; i < sound.size(); ++i) {
    std::string changed = sound;
    // Flips one bit, at a position that moves on from byte to byte. With i at 0 the truncated text
    // is empty, and that has to be refused as well.
    changed[i] = static_cast<char>(changed[i] ^ (1 << (i % 8)));
    EXPECT_FALSE(read_savegame(changed, state)) << i;
    EXPECT_FALSE(read_savegame(sound.substr(0, i), state)) << i;
  }
  // Properly encrypted, so the refusal comes from the infinite value. Gold still at 0 shows that a
  // refused text leaves it as it was. A text with just two values is accepted, and a field it
  // lacks, such as trys, keeps its default.
  EXPECT_FALSE(read_savegame(string_save_encrypted("9 inf"), state));
  EXPECT_EQ(state.gold, 0);
  EXPECT_TRUE(read_savegame(string_save_encrypted("9 0"), state));
  EXPECT_EQ(state.trys, 3);

  std::filesystem::resize_file(file, 40);
  EXPECT_EQ(gold_at_launch(), 0);
  EXPECT_THAT(messages->shown, testing::ElementsAre("Savegame File is Corrupted!"));
  EXPECT_FALSE(exists(file));
}

// Whatever it is, play goes on with no message box, nothing is saved over it, and the one line says so.
TEST_F(SaveFile, OneThatCannotBeReadIsLeftAlone) {
  const std::vector<std::pair<const char*, std::function<void()>>> unreadable = {
      {"a link to itself", [&] { create_symlink(file, file); }},
      {"a FIFO, which would wait for a writer", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a folder", [&] { create_directory(file); }}};
  for (const auto& [what, make] : unreadable) {
    make();
    // symlink_status looks at the link itself; following a link to itself would fail.
    const std::filesystem::file_status made = symlink_status(file);
    testing::internal::CaptureStderr();
    // Launch and save both run under the capture, so the count below allows one line for the two
    // together.
    save_gold(5);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << what;
    EXPECT_THAT(said, testing::HasSubstr("savegame: cannot be read")) << what;
    EXPECT_EQ(symlink_status(file).type(), made.type()) << what;
    EXPECT_THAT(messages->shown, testing::IsEmpty()) << what;
    std::filesystem::remove(file);
  }
}

// The revoke button restarts the game from its first room, which reads the file again.
TEST_F(SaveFile, OneMendedBeforeARestartIsSavedToAfterIt) {
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  World world = start_game(game_catalogue(), {std::make_shared<FolderStorage>(folder.path()), messages}, 0,
                           rooms::creditintroBKG);
  testing::internal::GetCapturedStderr();
  std::filesystem::remove(file);
  world.restart_game();
  // The restart's fresh reading has to be over before gold is set, or it could replace the 7.
  world.frame({});
  game_state(world).gold = 7;
  savegame_save(world);
  EXPECT_EQ(gold_at_launch(), 7);
}

TEST_F(SaveFile, NoFileLongerThanTheLongestSaveIsRead) {
  World extreme = launch();
  // At full precision this takes 24 characters, -2.2250738585072014e-308, as many as a double
  // needs at most.
  for (const GameState::Field& field : game_state(extreme).fields()) *field.value = -DBL_MIN;
  savegame_save(extreme);
  EXPECT_LE(file_size(file), kLongestSave);
  EXPECT_EQ(gold_at_launch(), -DBL_MIN);

  // Trailing spaces change the length and not the value, so the two checks find the limit itself:
  // the longest text that fits is read, and one space more is refused.
  std::string text = "9";
  while (string_save_encrypted(text + ' ').size() <= kLongestSave) text += ' ';
  GameState state;
  EXPECT_TRUE(read_savegame(string_save_encrypted(text), state));
  EXPECT_FALSE(read_savegame(string_save_encrypted(text + ' '), state));

  // A file of many gigabytes, with room for a few megabytes: the message comes at once, and the file goes.
  std::filesystem::resize_file(file, 16ULL << 30);
  constexpr size_t kFewMegabytes = 64 << 20;
  EXPECT_TRUE(
      runs_within(kFewMegabytes, [&] { return gold_at_launch() == 0 && messages->shown.size() == 1; }));
  EXPECT_FALSE(exists(file));
}

TEST_F(SaveFile, AFullDiskLeavesTheOldProgressAndNoDraft) {
  save_gold(5);
  const auto save_with_no_room = [&] {
    // Writing past the limit raises SIGXFSZ, which ends a process by default, so exit code 0 also
    // shows that the save withstands the signal. The limit stays in the child process that
    // EXPECT_EXIT starts.
    const rlimit full = {100, 100};
    setrlimit(RLIMIT_FSIZE, &full);
    save_gold(6);
    _exit(0);
  };
  EXPECT_EXIT(save_with_no_room(), testing::ExitedWithCode(0), "cannot be written");
  EXPECT_EQ(gold_at_launch(), 5);
  EXPECT_THAT(files_in_folder(), testing::ElementsAre("savegame"));
}

// As in a read-only folder, where the draft cannot even be made: play goes on, and each failed save says so
// in one line.
TEST_F(SaveFile, AFolderThatTakesNoNewFileLeavesTheOldProgress) {
  save_gold(5);
  const auto save_with_no_new_file = [&] {
    // Launched before the limit, which forbids new descriptors but leaves open ones such as stderr
    // usable.
    World world = launch();
    game_state(world).gold = 6;
    const rlimit none = {0, 0};
    setrlimit(RLIMIT_NOFILE, &none);
    savegame_save(world);
    // The parent cannot see the child's messages, so the exit code reports them.
    _exit(messages->shown.empty() ? 0 : 1);
  };
  EXPECT_EXIT(save_with_no_new_file(), testing::ExitedWithCode(0),
              "^[^\n]*savegame: cannot be written[^\n]*\n$");
  EXPECT_EQ(gold_at_launch(), 5);
  EXPECT_THAT(files_in_folder(), testing::ElementsAre("savegame"));
}

// Drafts have names of their own, so nothing that stands at a name that a draft could have is written to.
TEST_F(SaveFile, ASaveWritesNoOtherFile) {
  const std::filesystem::path kept = folder.path() / "kept";
  std::ofstream(kept) << "mine";
  // A hard link shares its contents with kept, so a save that wrote into this name would change
  // the text there.
  create_hard_link(kept, folder.path() / "savegame.new");
  create_symlink(kept, folder.path() / "savegame.draft-");
  save_gold(5);
  save_gold(6);
  EXPECT_EQ(read_whole_file(kept), "mine");
  EXPECT_THAT(files_in_folder(), testing::ElementsAre("kept", "savegame", "savegame.draft-", "savegame.new"));
  EXPECT_EQ(gold_at_launch(), 6);
}

// Two copies of the game in one folder, both saving as fast as they can: the file is always one of their
// saves, while they run and after both are killed at once.
TEST_F(SaveFile, BeingKilledWhileSavingLeavesTheOldProgressOrTheNew) {
  save_gold(5);
  for (useconds_t delay = 0; delay < 6000; delay += 200) {
    std::array<pid_t, 2> savers{};
    for (pid_t& saver : savers) {
      saver = fork();
      if (saver == 0) {
        // The child never leaves this loop; it ends by SIGKILL, which gives it no chance to tidy
        // up.
        for (int round = 0;; ++round) save_gold(5 + round % 2);
      }
      ASSERT_GT(saver, 0);
    }
    int unsound = 0;
    GameState state;
    // Bad readings are counted and not asserted here, so that both children are killed and reaped
    // before a failure can leave the test.
    for (int look = 0; look < 200; ++look) unsound += read_savegame(read_whole_file(file), state) ? 0 : 1;
    usleep(delay);
    for (const pid_t saver : savers) kill(saver, SIGKILL);
    for (const pid_t saver : savers) waitpid(saver, nullptr, 0);
    ASSERT_EQ(unsound, 0);
    ASSERT_THAT(gold_at_launch(), testing::AnyOf(5, 6));
    ASSERT_THAT(messages->shown, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace thistlewick
