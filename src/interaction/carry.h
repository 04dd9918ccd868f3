#pragma once

#include <string>

#include "interaction/task_drag.h"

namespace tv {

// The usual drag of something that lies about with a pulsing circle on it: while it is held the
// circle is gone, a guide shows where it belongs, and it is drawn above its neighbours.
struct Carry {
  std::string circle;
  std::string guide;
  int restingOrder = 0;
  int heldOrder = 0;
  std::string guideTween;  // empty if the guide needs no playing

  // The guide is gone by the time that `drop` runs.
  DragRule to(DropTarget target, DragAction drop) const;

  void hold(const Object& item) const;
  void putDown(const Object& item) const;

 private:
  void showGuide(bool shown) const;
};

}  // namespace tv
