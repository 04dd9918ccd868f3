/*
 * Turns a press and the release after it into a direction of length 1, which right() and down()
 * then judge. poll() has to run first in a tick, since it stores what the other methods read; y
 * grows upwards, so a downward swipe has a negative y.
 */
#include "interaction/swipe_gesture.h"

#include <cmath>

#include "engine/engine.h"

namespace tv {

bool SwipeGesture::poll() {
  const Pointer& pointer = engine().pointer;
  if (pointer.wentDown()) {
    firstPressPos = *pointer.wentDown();
    pressedInWorld_ = pointer.world();
  }
  if (!pointer.held()) pressedInWorld_.reset();
  if (!pointer.wentUp()) return false;

  const Vec2 secondPressPos = *pointer.wentUp();
  const Vec2 movement = secondPressPos - firstPressPos;
  const float length = lengthOf(movement);
  currentSwipe = length > 0 ? movement / length : Vec2{0, 0};
  return true;
}

// At length 1, a y below 0.5 means less than 30 degrees off the axis: a movement of (100, 50) has
// y 0.447 and counts, (100, 60) has 0.51 and doesn't.
bool SwipeGesture::right() const { return currentSwipe.x > 0 && std::abs(currentSwipe.y) < 0.5F; }
std::optional<Vec2> SwipeGesture::travel() const {
  if (!pressedInWorld_) return std::nullopt;
  return engine().pointer.world() - *pressedInWorld_;
}

bool SwipeGesture::down() const { return currentSwipe.y < 0 && std::abs(currentSwipe.x) < 0.5F; }

}  // namespace tv
