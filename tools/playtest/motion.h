#pragma once

#include <functional>

#include "playtest/hand.h"
#include "playtest/sight.h"

namespace tv {

// How one attempt at a gesture is made.
struct Manner {
  float speed = 6;  // world units a second
  // By eye, it takes the carried point to each place's drawing once, and then stays on the last,
  // still wiping or rubbing, for a while; otherwise it goes round the places until `goOn` is false.
  bool byEye = false;
  // Strictly by eye, the finger comes down on each place in one move, so that a drop counts only
  // where the thing is let go, not on the way there.
  bool strict = false;
  // Asked before every tick with the finger down; false lets go.
  std::function<bool()> goOn;
  // Called once, at the moment that shows the gesture best.
  std::function<void()> midway = [] {};
  std::function<void()> beforeRelease = [] {};
};

// Moves the hand through the gesture, from the press to the release. A carried object is let go
// only when `goOn` says so, the game takes it out of the hand, or by eye it has stayed long enough.
void perform(Hand& hand, const Gesture& gesture, const sight::Opening& opening,
             const Manner& manner);

}  // namespace tv
