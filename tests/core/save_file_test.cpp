#include "core/save_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/game.h"
#include "core/encodings.h"
#include "engine/file_error.h"
#include "platform/folder_storage.h"
#include "rig.h"
#include "scratch_folder.h"

namespace thistlewick {
namespace {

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

  ScratchFolder folder;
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
  ASSERT_EQ(slots.size(), 85U);
  const std::map<size_t, const char*> landmarks = {
      {0, "gold"},     {11, "lockCM2"}, {30, "lockCAboss"}, {51, "trys"},       {55, "spellKClock"},
      {62, "lowhigh"}, {69, "lockLW7"}, {70, "optin"},      {76, "lockDes2_2"}, {84, "lockFire5"}};
  for (const auto& [slot, name] : landmarks) EXPECT_EQ(slots[slot], *game_state(before).field(name)) << name;
  for (const size_t reserved : {52U, 58U, 59U}) EXPECT_EQ(slots[reserved], 1);
}

TEST_F(SaveFile, AnyChangedByteAndAnyTruncationIsCaught) {
  save_gold(5);
  const std::string sound = read_whole_file(file);
  GameState state;
  for (size_t i = 0; i < sound.size(); ++i) {
    std::string changed = sound;
    changed[i] = static_cast<char>(changed[i] ^ (1 << (i % 8)));
    EXPECT_FALSE(read_savegame(changed, state)) << i;
    EXPECT_FALSE(read_savegame(sound.substr(0, i), state)) << i;
  }
  EXPECT_FALSE(read_savegame(string_save_encrypted("9 inf"), state));
  EXPECT_EQ(state.gold, 0);
  EXPECT_TRUE(read_savegame(string_save_encrypted("9 0"), state));
  EXPECT_EQ(state.trys, 3);

  std::filesystem::resize_file(file, 40);
  EXPECT_EQ(gold_at_launch(), 0);
  EXPECT_THAT(messages->shown, testing::ElementsAre("Savegame File is Corrupted!"));
  EXPECT_FALSE(exists(file));
}

TEST_F(SaveFile, OneThatCannotBeReadIsLeftAlone) {
  create_symlink(file, file);
  testing::internal::CaptureStderr();
  save_gold(5);
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
  EXPECT_TRUE(is_symlink(file));
  EXPECT_THAT(messages->shown, testing::IsEmpty());
}

TEST_F(SaveFile, AFullDiskLeavesTheOldProgress) {
  save_gold(5);
  const auto save_with_no_room = [&] {
    const rlimit full = {100, 100};
    setrlimit(RLIMIT_FSIZE, &full);
    save_gold(6);
    _exit(0);
  };
  EXPECT_EXIT(save_with_no_room(), testing::ExitedWithCode(0), "cannot be written");
  EXPECT_EQ(gold_at_launch(), 5);
}

// As in a read-only folder, where the draft cannot even be made: play goes on, and each failed save says so
// in one line.
TEST_F(SaveFile, AFolderThatTakesNoNewFileLeavesTheOldProgress) {
  save_gold(5);
  create_directory(folder.path() / "savegame.new");
  testing::internal::CaptureStderr();
  save_gold(6);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(said, '\n'), 1);
  EXPECT_THAT(said, testing::HasSubstr("savegame: cannot be written"));
  EXPECT_THAT(messages->shown, testing::IsEmpty());
  EXPECT_EQ(gold_at_launch(), 5);
}

TEST_F(SaveFile, BeingKilledWhileSavingLeavesTheOldProgressOrTheNew) {
  save_gold(5);
  for (useconds_t delay = 0; delay < 6000; delay += 200) {
    const pid_t saver = fork();
    if (saver == 0) {
      for (int round = 0;; ++round) save_gold(5 + round % 2);
    }
    ASSERT_GT(saver, 0);
    usleep(delay);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_THAT(gold_at_launch(), testing::AnyOf(5, 6));
  }
}

}  // namespace
}  // namespace thistlewick
