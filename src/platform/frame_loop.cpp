/*
 * Plays a frame, sleeps until the pacer says the next is due, and stops when play returns no frame
 * rate.
 */
#ifndef __EMSCRIPTEN__
#include "platform/frame_loop.h"

#include <thread>

#include "platform/frame_pacer.h"

namespace thistlewick {

void run_frames(PlayFrame play) {
  FramePacer pacer(FramePacer::Clock::now());
  while (const std::optional<int> frame_rate = play()) {
    std::this_thread::sleep_until(pacer.next_frame_due(FramePacer::Clock::now(), *frame_rate));
  }
}

}  // namespace thistlewick
#endif
