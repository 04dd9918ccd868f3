#pragma once

#include <string>

#include "playtest/options.h"
#include "playtest/walkthrough.h"

// Each of these throws FatalError for a bad walkthrough or asset.
namespace tv {

struct Outcome {
  bool passed = false;
  std::string report;  // what was played, or the line that failed and why
};

// One game from its start, in this process; by a toddler if any clumsy runs are asked for.
Outcome playOnce(const PlayOptions& options);

// The level's gestures in the middle of which it can be left.
Walkthrough leavingPoints(const PlayOptions& options);
// Plays up to the middle of that gesture, leaves through the exit panel, and plays the level's
// first task again.
Outcome leaveOnce(const PlayOptions& options, const Gesture& during);

}  // namespace tv
