#pragma once

#include <string>

#include "playtest/options.h"

namespace tv {

struct Outcome {
  bool passed = false;
  std::string report;  // what was played, or the line that failed and why
};

// One game from its start, in this process. Throws FatalError for a bad walkthrough or asset.
Outcome playOnce(const PlayOptions& options);

}  // namespace tv
