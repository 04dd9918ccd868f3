#pragma once

#include "platform/offscreen_canvas.h"

namespace tv {

// Draws every tick as a window does, over only what changed, and compares each picture with the
// same frame painted afresh in the same place: both as a window that keeps its picture and as one
// that forgets it. Throws PlayFailure at the first pixel that differs.
class RedrawCheck {
 public:
  explicit RedrawCheck(Pixels screen)
      : keeping_(screen), forgetful_(screen, WindowBuffer::Forgetful), afresh_(screen) {}

  void tick();

 private:
  void compare(OffscreenCanvas& partly, const char* window);

  OffscreenCanvas keeping_;
  OffscreenCanvas forgetful_;
  OffscreenCanvas afresh_;
  Frame frame_;
};

}  // namespace tv
