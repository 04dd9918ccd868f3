#pragma once

#include "engine/geometry.h"

namespace tv {

// Judges swipes anywhere on the screen. It sees only the ticks in which it is polled, so a release
// whose press came earlier is measured from the last press that it did see.
class SwipeGesture {
 public:
  // Every tick while armed. True in the tick of a release.
  bool poll();

  // The last swipe stays until the next release.
  bool right() const;
  bool down() const;

 private:
  Vec2 firstPressPos{0, 0};
  Vec2 currentSwipe{0, 0};  // of length 1, or 0 after a tap
};

}  // namespace tv
