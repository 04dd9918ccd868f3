#pragma once

#include <optional>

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

  // While the finger is down: how far it has come since it went down, in the world. A picture may
  // follow it, so that the child sees the swipe do something before it is judged.
  std::optional<Vec2> travel() const;

 private:
  Vec2 firstPressPos{0, 0};
  std::optional<Vec2> pressedInWorld_;  // while the finger is down
  Vec2 currentSwipe{0, 0};              // of length 1, or 0 after a tap
};

}  // namespace tv
