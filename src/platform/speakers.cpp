/*
 * Turns each frame's sound requests into SDL_mixer calls. Effects are loaded up front and indexed
 * by sound, while a music track is loaded when it is asked for and replaces the one before. Voices
 * mirror the mixer's channels by index, but a record outlives its sound, so Mix_Playing decides
 * whether it still counts. Without an open device nothing is loaded and requests are dropped.
 */
#include "platform/speakers.h"

#include <SDL.h>

#include <utility>

#include "engine/file_error.h"
#include "engine/ranges.h"
#include "platform/hushed_libraries.h"

namespace thistlewick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;  // about one frame, so that a jump is heard as it is seen
// Leaves room for a few effects at once on top of the music.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 3 / 4;

// The mixer counts repeats after the first playing: 0 plays once, -1 loops until stopped.
int repeats(const SoundRequest& request) { return request.action == SoundRequest::Action::kLoop ? -1 : 0; }

template <class Recording>
Recording* loaded(Recording* recording, const Sound& sound) {
  if (recording == nullptr) throw FileError(sound.file, std::string("cannot be played: ") + Mix_GetError());
  return recording;
}

}  // namespace

Speakers::Device::Device() {
  const HushedLibraries hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  is_open = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  // Released here because the destructor does nothing for a device that did not open.
  if (!is_open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device is the first member of Speakers and so is destroyed last, when the track and effects
// have been freed.
Speakers::Device::~Device() {
  if (!is_open) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speakers::Speakers(std::span<const Sound> sounds) : sounds_(sounds) {
  if (!device_.is_open) return;
  Mix_AllocateChannels(kVoices);
  Mix_Volume(-1, kEffectVolume);
  for (const Sound& sound : sounds) {
    // The null keeps the indices of effects_ in step with those of the sounds.
    effects_.emplace_back(sound.is_music ? nullptr : loaded(Mix_LoadWAV(sound.file.c_str()), sound));
  }
}

void Speakers::play(std::span<const SoundRequest> requests) {
  if (!device_.is_open) return;
  // Counting starts at 1, so a cleared voice, with frame 0, never seems to have started in this
  // frame.
  ++frame_;
  for (const SoundRequest& request : requests) {
    if (request.action == SoundRequest::Action::kStopAll || request.action == SoundRequest::Action::kStop) {
      stop(request.sound);
    } else if (sounds_[request.sound.index].is_music) {
      start_track(request);
    } else {
      start_effect(request);
    }
  }
}

bool Speakers::is_playing(SoundId sound) const {
  if (!device_.is_open) return false;
  for (int channel = 0; const Voice& voice : voices_) {
    if (Mix_Playing(channel++) != 0 && voice.sound == sound) return true;
  }
  return sound == track_sound_ && Mix_PlayingMusic() != 0;
}

void Speakers::start_track(const SoundRequest& request) {
  const Sound& sound = sounds_[request.sound.index];
  // The new track is loaded before the old one is freed, so a failed load leaves the old one in
  // place.
  track_.reset(loaded(Mix_LoadMUS(sound.file.c_str()), sound));
  track_sound_ = request.sound;
  Mix_PlayMusic(track_.get(), repeats(request));
}

void Speakers::start_effect(const SoundRequest& request) {
  for (int channel = 0; Voice & voice : voices_) {
    if (Mix_Playing(channel++) == 0) voice = {};
    // Five coins in one frame would otherwise be one coin, five times as loud.
    if (voice.sound == request.sound && voice.started_in_frame == frame_) return;
  }
  const auto claim = [](const Voice& voice) { return std::pair(voice.priority, voice.started_in_frame); };
  auto* const weakest = ranges::min_element(voices_, {}, claim);
  // Lowest priority goes first, then the oldest: of (5, frame 10), (5, frame 12) and (8, frame 3)
  // the first gives way to a request of priority 5, while one of priority 4 is dropped.
  if (weakest->priority > request.priority) return;
  *weakest = {request.sound, request.priority, frame_};
  Mix_PlayChannel(static_cast<int>(weakest - voices_.data()), effects_[request.sound.index].get(),
                  repeats(request));
}

void Speakers::stop(SoundId sound) {
  if (!sound || sound == track_sound_) track_.reset();
  for (int channel = 0; const Voice& voice : voices_) {
    if (!sound || sound == voice.sound) Mix_HaltChannel(channel);
    ++channel;
  }
}

}  // namespace thistlewick
