#pragma once

#include <optional>
#include <span>

#include "platform/damage.h"

namespace tv {

// Shows chosen parts of what was drawn into a window, and leaves its buffer as it was, so that the
// window keeps its picture from one frame to the next. Not every display can.
class AreaPresenter {
 public:
  // For the window that the current OpenGL context draws into, if its display copies parts of
  // a window's buffer.
  static std::optional<AreaPresenter> forCurrentContext();

  // Shows these areas of a buffer of the given size, once all that was drawn into them is done.
  void show(std::span<const PixelBox> areas, Pixels buffer) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  Copy copy_ = nullptr;
};

}  // namespace tv
