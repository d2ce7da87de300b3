/*
 * Runs the command-line tools through the shell and checks their exit status, their output and the
 * files they leave. A test writes its inputs into the fixture's scratch folder and then calls
 * run(), which makes that folder the working directory, so commands can name files without a path.
 * Bad input is expected to end with status 2 and one line of explanation, most often in the form
 * "file:line: message".
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/game.h"
#include "engine/file_error.h"
#include "scratch_folder.h"

namespace thistlewick {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class Tools : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  // The temporary stream closes at the end of the statement, so the text is on disk before a tool
  // starts. An existing file is replaced, which lets several cases reuse one name.
  void write(const std::string& file, const std::string& text) {
    std::ofstream(folder.path() / file) << text;
  }

  static std::filesystem::path programs() { return find_assets().parent_path(); }

  Outcome run(const std::string& command, const std::filesystem::path& from = programs()) {
    // The quotes keep spaces in the two paths together, while the command stays bare so that the
    // shell splits its arguments. The cd comes first, so "output" lands in the scratch folder, and
    // 2>&1 adds the error stream to it.
    const std::string line =
        "cd '" + folder.path().string() + "' && '" + from.string() + "'/" + command + " >output 2>&1";
    const int status = std::system(line.c_str());
    // std::system gives a wait status rather than an exit code, so the code has to be taken out of
    // it.
    return {WEXITSTATUS(status), read_whole_file(folder.path() / "output")};
  }

  ScratchFolder folder;
};

TEST_F(Tools, PlaytestRunsARoomFromItsFile) {
  write("room.tmx", R"(<map width="40" height="12" tilewidth="64" tileheight="64"><objectgroup>
      <object type="oPlayer" x="200" y="592"><point/></object>
      <object type="ground" x="0" y="640" width="1800" height="128"/></objectgroup></map>)");
  // The last event is in frame 4, yet the run is expected to end at frame 64, so play goes on for
  // 60 frames after the script.
  write("keys.txt", "# a short walk\n1 down 39\n4 up 39\n");
  const Outcome outcome = run("playtest run room.tmx --input keys.txt --set gold=12 --shot shot.png");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, testing::StartsWith(R"({"frame":64,)"));
  EXPECT_THAT(outcome.output, HasSubstr(R"("gold":12,)"));
  EXPECT_THAT(outcome.output, HasSubstr(R"({"id":1,"kind":"oPlayer","x":207,"y":592})"));
  EXPECT_TRUE(exists(folder.path() / "shot.png"));

  // A trace has a line for every frame, with the view, here at the room's foot.
  const Outcome trace = run("playtest run room.tmx --frames 2 --trace");
  EXPECT_EQ(std::ranges::count(trace.output, '\n'), 2);
  // The room is 12 tiles of 64 px high, 768 in all, and the view 720, so at the foot its top is at
  // 48.
  EXPECT_THAT(trace.output, HasSubstr(R"("view":{"x":0,"y":48,"width":1280,"height":720})"));
}

TEST_F(Tools, AMistakeGetsOneLineThatNamesThePlace) {
  const auto drawing = [](const std::string& sprite) {
    return "<svg><g id='a'/>\n<metadata>" + sprite + "</metadata></svg>";
  };
  struct Case {
    const char* file;
    std::string text;
    const char* command;
  };
  for (const Case& test :
       {Case{"keys.txt", "1 down 39\n2 hop 38", "playtest run meadow --input keys.txt"},
        Case{"room.tmx", "<map>\n<object x=>", "playtest map room.tmx map.png"},
        Case{"cast.txt", "band c0e2c0 Greenland\nboar_walk_o no_such_kind",
             "playtest cast cast.txt cast.png"},
        Case{"art.svg", drawing("<art:sprite"), "bake . baked"},
        Case{"art.svg", drawing("<art:sprite name='s' show='b'/>"), "bake . baked"},
        Case{"art.svg", drawing("<art:sprite name='s' show='a'><art:key part='a' x='1:'/></art:sprite>"),
             "bake . baked"}}) {
    write(test.file, test.text);
    const Outcome outcome = run(test.command);
    EXPECT_EQ(outcome.status, 2);
    // The pattern must match the whole output, so a second line of any kind fails the test.
    EXPECT_THAT(outcome.output, MatchesRegex(std::string(test.file) + ":2: [^\n]+\n"));
  }
}

// The player of tunes would name the line where the repeat begins.
TEST_F(Tools, ATunesBadBarIsReportedOnItsOwnLineEvenAtTheEndOfARepeat) {
  write("tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n|: C D E F |\nG A B :|\nc4 |\n");
  const Outcome outcome = run("audio tune.abc tune.ogg", THISTLEWICK_SOURCE "/tools/bake");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.output, MatchesRegex("tune.abc:7: [^\n]+\n"));
}

TEST_F(Tools, AnInstalledGameWithADamagedFileSaysSoInOneLine) {
  namespace fs = std::filesystem;
  const fs::path installed = folder.path() / "share/thistlewick";
  create_directories(folder.path() / "bin");
  copy(programs() / "playtest", folder.path() / "bin");
  // A relative target is resolved from the link's own folder, so this leads to the copy in bin.
  create_symlink("bin/playtest", folder.path() / "link");
  // The scratch folder is passed as the place of the program, so the copy is run through its link
  // and not the one that was built.
  const auto play = [&] { return run("link run 0 --frames 1 --shot shot.png", folder.path()); };
  EXPECT_THAT(play().output, MatchesRegex("the game's files are neither in [^\n]+\n"));

  create_directories(installed);
  for (const char* part : {"art", "audio", "rooms"}) {
    // Without the recursive option the files in deeper folders, two of which are damaged below,
    // would not be copied.
    copy(find_assets() / part, installed / part, fs::copy_options::recursive);
  }
  EXPECT_EQ(play().status, 0);
  // The damage adds up, since a file cut in one pass stays cut in the next. The newest damage must
  // still be what the message names, or else the baked assets as a whole.
  for (const std::string file : {"art/flow.twilight/0.png", "rooms/greenland/03.tmx", "art/sprites.txt"}) {
    resize_file(installed / file, 100);
    const Outcome outcome = play();
    EXPECT_EQ(outcome.status, 2) << file;
    EXPECT_THAT(outcome.output, MatchesRegex("[^\n]*(" + file + "|the baked assets)[^\n]+\n"));
  }
}

TEST_F(Tools, TheBakePosesTrimsAndListsEachFrame) {
  write("dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="dot"><rect width="4" height="6"/></g><metadata>
      <art:sprite name="dot_s" show="dot" frames="2" play="once"><art:key part="all" x="0 10"/></art:sprite></metadata></svg>)");
  ASSERT_EQ(run("bake . baked").status, 0);
  // Both frames show the same 4 by 6 picture, so it is stored once and both cels point at 0 0 on
  // the page. They differ in their shift, 0 and 10, which makes the sprite 10 + 4 = 14 wide.
  EXPECT_EQ(
      read_whole_file(folder.path() / "baked/sprites.txt"),
      "atlas dot\npage 0.png 4 6\nsprite dot_s 0 0 14 6 1\ncel 0 0 0 4 6 0 0 0\ncel 0 0 0 4 6 10 0 0\n");
}

TEST_F(Tools, TheBakeRemovesTheAtlasOfADrawingThatIsGoneAndNothingElse) {
  write("gone.svg", "<svg/>");
  // A folder in the output that never had a drawing. It must outlive both bakes, so a missing
  // drawing alone is no reason to remove a folder.
  create_directories(folder.path() / "baked/letters");
  ASSERT_EQ(run("bake . baked").status, 0);
  ASSERT_TRUE(exists(folder.path() / "baked/gone"));
  remove(folder.path() / "gone.svg");
  ASSERT_EQ(run("bake . baked").status, 0);
  EXPECT_FALSE(exists(folder.path() / "baked/gone"));
  EXPECT_TRUE(exists(folder.path() / "baked/letters"));
}

}  // namespace
}  // namespace thistlewick
