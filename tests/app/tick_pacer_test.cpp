/*
 * Feeds TickPacer made-up times, so that its tick counts can be checked exactly without waiting.
 */
#include "app/tick_pacer.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using namespace std::chrono_literals;

const TickPacer::Clock::time_point kStart;

TEST(TickPacerTest, GivesSixtyTicksASecondOnAnyDisplay) {
  for (const int hertz : {20, 50, 60, 75, 144}) {
    TickPacer pacer(kStart);
    long ticks = 0;
    for (int frame = 0; frame <= 10 * hertz; ++frame) {
      ticks += pacer.takeDueTicks(kStart + frame * 1'000'000'000ns / hertz);
    }
    // Ten seconds hold 600 ticks, and the frame at kStart itself yields one more. At 20 hertz that
    // takes three ticks a frame.
    EXPECT_EQ(ticks, 601) << hertz;
  }
}

TEST(TickPacerTest, DoesNotRaceAfterAStall) {
  TickPacer pacer(kStart);
  EXPECT_LE(pacer.takeDueTicks(kStart + 5s), TickPacer::kMostTicksPerFrame);
  EXPECT_GT(pacer.nextTick(), kStart + 5s);
  EXPECT_EQ(pacer.takeDueTicks(pacer.nextTick()), 1);
}

}  // namespace
}  // namespace tv
