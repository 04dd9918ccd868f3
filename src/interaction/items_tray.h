#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interaction/hints.h"
#include "interaction/task_drag.h"

namespace tv {

// The drag of something that a tray has brought. While it is held the outline `slot` shows where
// it belongs, and the tray's hint goes for good. The outline is gone by the time that `drop` runs.
DragRule fromTray(const Hint& trayHint, const std::string& slot, DragAction drop);

struct TrayPiece {
  std::string step;  // its name in the trace
  std::string item;  // on the tray
  std::string seat;  // in its place
  std::string outline = seat + "React";
  std::optional<Vec2> heldScale{};
  Vec2 restingScale{1, 1};
};

// Things that come on one tray, under one hint, and go to their places in any order.
struct TraySet {
  Hint hint;
  std::vector<TrayPiece> pieces;
  std::string sound = "Put6Sound";  // of a piece that reaches its place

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
