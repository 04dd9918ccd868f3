#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interaction/hints.h"
#include "interaction/task_drag.h"

namespace tv {

struct TrayPiece {
  std::string step;  // its name in the trace
  std::string item;  // on the tray
  std::string seat;  // in its place, where the outline <seat>React calls for it
  std::optional<Vec2> heldScale{};
  Vec2 restingScale{1, 1};
};

// Things that come on one tray, under one hint, and go to their places in any order.
struct TraySet {
  Hint hint;
  std::vector<TrayPiece> pieces;

  // Until this, they take no presses: one grabbed from a moving tray would be left behind.
  template <class DragClass>
  void offer() const {
    hint.show();
    for (const TrayPiece& piece : pieces) makeDraggable<DragClass>(piece.item);
  }

  // Each piece adds one to `placed`, and the last runs `whenFull`.
  DragRule ruleFor(const TrayPiece& piece, int& placed, std::function<void()> whenFull) const;
};

}  // namespace tv
