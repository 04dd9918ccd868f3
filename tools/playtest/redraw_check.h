#pragma once

#include "platform/offscreen_canvas.h"

namespace tv {

// Draws every tick as a window does, over only what changed, and compares each picture with the
// same frame painted afresh in the same place. Throws PlayFailure at the first pixel that differs.
class RedrawCheck {
 public:
  explicit RedrawCheck(Pixels screen) : partly_(screen), afresh_(screen) {}

  void tick();

 private:
  OffscreenCanvas partly_;
  OffscreenCanvas afresh_;
  Frame frame_;
};

}  // namespace tv
