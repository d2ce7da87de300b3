#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace thistlewick {

// How well the frames that a window showed kept time.
struct Beat {
  double fps = 0;
  double off_ms_p99 = 0;    // how far 99 % of the frames lay from a steady beat
  double off_ms_worst = 0;  // and the furthest
};

// `shown` holds the moment at which each frame was shown and `elapsed` the time until the next one was due,
// both in milliseconds from the moment before the first of them was played.
inline Beat beat_of(std::vector<double> shown, double elapsed, int frame_rate) {
  const double period = 1000.0 / frame_rate;
  for (size_t frame = 0; frame < shown.size(); ++frame)
    shown[frame] -= static_cast<double>(frame + 1) * period;
  // A frame's time lies on a steady beat, which every frame follows by the time that drawing usually takes.
  std::sort(shown.begin(), shown.end());
  const double usual_delay = shown[shown.size() / 2];
  for (double& error : shown) error = std::abs(error - usual_delay);
  std::sort(shown.begin(), shown.end());
  return {.fps = 1000 * static_cast<double>(shown.size()) / elapsed,
          .off_ms_p99 = shown[shown.size() * 99 / 100],
          .off_ms_worst = shown.back()};
}

}  // namespace thistlewick
