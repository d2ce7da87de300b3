#pragma once

#include <chrono>

namespace thistlewick {

// Says when each frame is due. The game keeps its own time: its speed must not depend on the display's.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : due_(start) {}

  // A frame that is a little late is made up for by the next. After a stall the lost time stays lost, since a
  // burst of frames would run the witch into things that the player has not seen yet.
  Clock::time_point next_frame_due(Clock::time_point now, int frame_rate) {
    const Clock::duration frame = Clock::duration(std::chrono::seconds(1)) / frame_rate;
    due_ += frame;
    if (now - due_ > frame) due_ = now;
    return due_;
  }

 private:
  Clock::time_point due_;
};

}  // namespace thistlewick
