/*
 * Checks which sounds play, which give way and which errors come out, without needing a sound
 * card. Most requests go through `ask` to speakers on SDL's dummy driver, and `is_playing` gives
 * the answer. Other drivers stand for a machine whose sound cannot be opened.
 */
#include "platform/speakers.h"

#include <SDL.h>

#include <gmock/gmock.h>

#include "engine/file_error.h"
#include "rig.h"
#include "scratch_folder.h"

namespace thistlewick {
namespace {

using Action = SoundRequest::Action;

SoundId sound(const char* name) { return game_catalogue()->find_sound(name); }

Speakers speakers_on(const char* driver, std::span<const Sound> sounds = game_catalogue()->sounds()) {
  // Has to be set before the speakers open the device; the override priority beats a driver named
  // in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return Speakers(sounds);
}

void ask(Speakers& speakers, Action action, const char* name, int priority = 1) {
  speakers.play(std::array{SoundRequest{action, sound(name), priority}});
}

TEST(Speakers, StopOneSoundOrAll) {
  Speakers speakers = speakers_on("dummy");
  ask(speakers, Action::kLoop, "cold_5");
  ask(speakers, Action::kLoop, "snd_coin");
  // Stopping a sound that was never started must leave the others alone.
  ask(speakers, Action::kStop, "winmus_14");
  EXPECT_TRUE(speakers.is_playing(sound("cold_5")));
  ask(speakers, Action::kStop, "cold_5");
  EXPECT_FALSE(speakers.is_playing(sound("cold_5")));
  EXPECT_TRUE(speakers.is_playing(sound("snd_coin")));

  ask(speakers, Action::kLoop, "levsel_3");
  speakers.play(std::array{SoundRequest{Action::kStopAll}});
  EXPECT_FALSE(speakers.is_playing(sound("levsel_3")));
  EXPECT_FALSE(speakers.is_playing(sound("snd_coin")));
}

TEST(Speakers, WhenVoicesRunOutTheLowestPriorityGivesWay) {
  Speakers speakers = speakers_on("dummy");
  ask(speakers, Action::kLoop, "snd_jump", 10);
  ask(speakers, Action::kLoop, "snd_enemyhit", 1);
  // Counting from 1 adds one coin fewer than there are voices. With the two sounds above that is
  // one too many, so one must go.
  for (int voice = 1; voice < Speakers::kVoices; ++voice) ask(speakers, Action::kLoop, "snd_coin", 10);
  EXPECT_TRUE(speakers.is_playing(sound("snd_jump")));
  EXPECT_FALSE(speakers.is_playing(sound("snd_enemyhit")));
  // All voices now hold priority 10, so a newcomer of priority 1 is the one turned away.
  ask(speakers, Action::kLoop, "snd_onenemy", 1);
  EXPECT_FALSE(speakers.is_playing(sound("snd_onenemy")));
}

TEST(Speakers, KeepTheSoundLibrarysWarningsOffTheTerminal) {
  SDL_setenv("AUDIODEV", "no_such_card", 1);
  testing::internal::CaptureStderr();
  speakers_on("alsa");
  // Written after the speakers are done, to show that the error stream works again and not merely
  // that it is quiet.
  std::cerr << "the game can still speak";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "the game can still speak");
}

TEST(Speakers, AreSilentWithoutADeviceButComplainOfABrokenFile) {
  {
    Speakers speakers = speakers_on("no such driver");
    ask(speakers, Action::kLoop, "cold_5");
    EXPECT_FALSE(speakers.is_playing(sound("cold_5")));
  }
  // A missing device is put up with, but a missing file is an error as soon as the speakers are
  // made.
  EXPECT_THROW(speakers_on("dummy", std::array{Sound{"lost", "lost.ogg"}}), FileError);
}

// It would play as far as it goes, and stop without a word.
TEST(Speakers, RefuseAFileCutShort) {
  const ScratchFolder folder;
  for (const char* name : {"cold_5", "snd_coin"}) {
    const Sound& whole = game_catalogue()->sound(sound(name));
    const std::filesystem::path cut = folder.path() / (std::string(name) + ".ogg");
    copy_file(whole.file, cut);
    // The beginning stays whole, so the file still looks like a proper one when opened.
    resize_file(cut, file_size(cut) / 2);
    const std::array sounds = {Sound{name, cut.string(), whole.is_music}};
    EXPECT_THAT(
        [&] {
          // Making the speakers and playing are both inside, so the error may come from either
          // step.
          Speakers speakers = speakers_on("dummy", sounds);
          speakers.play(std::array{SoundRequest{Action::kLoop, {0}, 1}});
        },
        testing::ThrowsMessage<FileError>(testing::EndsWith(cut.string() + ": is cut short")))
        << name;
  }
}

}  // namespace
}  // namespace thistlewick
