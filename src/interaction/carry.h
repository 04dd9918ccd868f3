#pragma once

#include <optional>
#include <string>

#include "interaction/task_drag.h"

namespace tv {

// The usual drag of something that lies about with a pulsing circle on it: while it is held the
// circle is gone, a guide shows where it belongs, and it is drawn above its neighbours. Let go
// anywhere else, it lies again at the order that its scene gives it, even where a step has raised
// it since.
struct Carry {
  std::string circle;
  std::string guide;
  int heldOrder = 0;
  std::optional<int> restingOrder{};  // where not its scene's
  std::string guideTween{};           // empty if the guide needs no playing
  bool circleGoesOnPress = false;     // rather than with the first step
  bool guideStaysOnDrop = false;      // for the step that follows to put away

  // Unless it stays, the guide is gone by the time that `drop` runs.
  DragRule to(DropTarget target, DragAction drop) const;

 private:
  void showGuide(bool shown) const;
};

}  // namespace tv
