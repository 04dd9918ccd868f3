#pragma once

#include <algorithm>
#include <chrono>

#include "engine/ticks.h"

namespace tv {

// Keeps the game's ticks in step with the wall clock, whatever the display's rate.
class TickPacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kTick = Clock::duration(std::chrono::seconds(1)) / kTicksPerSecond;
  // Enough for full speed at 15 frames a second. Time beyond it was a stall, and is not made up.
  static constexpr long kMostTicksPerFrame = 4;

  explicit TickPacer(Clock::time_point start) : nextTick_(start) {}

  Clock::time_point nextTick() const { return nextTick_; }

  // How many ticks to run before the next frame.
  long takeDueTicks(Clock::time_point now) {
    if (now < nextTick_) return 0;
    const long due = (now - nextTick_) / kTick + 1;
    nextTick_ += due * kTick;
    return std::min(due, kMostTicksPerFrame);
  }

 private:
  Clock::time_point nextTick_;
};

}  // namespace tv
