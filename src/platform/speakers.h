#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/world.h"

namespace thistlewick {

// Plays what the world asks for: one track, streamed from its file, under several effects.
// Without an audio device it stays silent.
class Speakers {
 public:
  static constexpr int kVoices = 16;

  explicit Speakers(std::span<const Sound> sounds);

  // Takes the requests of one frame.
  void play(std::span<const SoundRequest> requests);
  bool is_playing(SoundId sound) const;

 private:
  struct Device {
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    bool is_open = false;
  };
  struct Free {
    void operator()(Mix_Music* track) const { Mix_FreeMusic(track); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  };
  struct Voice {
    SoundId sound;
    int priority = 0;
    int64_t started_in_frame = 0;
  };

  void start_track(const SoundRequest& request);
  void start_effect(const SoundRequest& request);
  // Every sound, if it names none.
  void stop(SoundId sound);

  Device device_;
  std::span<const Sound> sounds_;
  std::vector<std::unique_ptr<Mix_Chunk, Free>> effects_;  // by sound; null where that is a track
  std::unique_ptr<Mix_Music, Free> track_;
  SoundId track_sound_;
  std::array<Voice, kVoices> voices_;
  int64_t frame_ = 0;
};

}  // namespace thistlewick
