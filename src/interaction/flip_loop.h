#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/sequence.h"

namespace tv {

// Makes something seem to turn or slosh: every 0.2 s it flips, then flips back, until stopped.
class FlipLoop {
 public:
  std::string name;                        // of its step in the trace
  std::function<void(bool flipped)> flip;  // mirrors a sprite, or swaps two
  bool testsFirst = false;                 // whether a start does nothing while it is stopped
  bool stopped = false;                    // it ends after the round that it is in

  // Names it, and makes it mirror these sprites.
  void mirror(std::string stepName, std::vector<std::string> sprites);
  // Does nothing while it runs.
  void start();

 private:
  Sequence flipLoop();

  Sequence running_;
};

}  // namespace tv
