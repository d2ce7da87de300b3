/*
 * Checks frame times against a made-up clock, without waiting.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace thistlewick {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, MakesUpForJitterButNotForAStall) {
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.next_frame_due(start + 3ms, 50), start + 20ms);
  EXPECT_EQ(pacer.next_frame_due(start + 44ms, 50), start + 40ms);
  // Lateness of 4 ms did not shift the 20 ms steps; only the stall below starts them anew, from
  // 1000.
  EXPECT_EQ(pacer.next_frame_due(start + 47ms, 50), start + 60ms);
  EXPECT_EQ(pacer.next_frame_due(start + 1000ms, 50), start + 1000ms);
  EXPECT_EQ(pacer.next_frame_due(start + 1002ms, 40), start + 1025ms);
}

}  // namespace
}  // namespace thistlewick
