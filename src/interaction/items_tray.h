#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interaction/hints.h"
#include "interaction/tally.h"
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
  std::string sound{};  // of its arrival, where it is not the set's
};

// Things that come on one tray, under one hint, and go to their places in any order, or one after
// another.
struct TraySet {
  Hint hint;
  std::vector<TrayPiece> pieces;
  std::string sound = "Put6Sound";  // of a piece that reaches its place
  // A piece that reaches its place may stay where it was dropped for `settle` seconds, its outline
  // still showing, and be counted `thenWait` seconds after it has taken its place.
  double settle = 0;
  double thenWait = 0;
  bool hintGoesOnPress = false;  // rather than with the first step
  bool oneByOne = false;         // each is offered once the one before it is in its place

  // Until this, they take no presses: one grabbed from a moving tray would be left behind.
  template <class DragClass>
  void offer() const {
    hint.show();
    for (const TrayPiece& piece : pieces) {
      makeDraggable<DragClass>(piece.item);
      if (oneByOne) return;
    }
  }

  // The rule of the piece at `index`. Each piece in its place adds one to `tally`.
  template <class DragClass>
  DragRule ruleFor(std::size_t index, const Tally& tally) const {
    return ruleFor(index, tally, [](const std::string& item) { makeDraggable<DragClass>(item); });
  }

 private:
  DragRule ruleFor(std::size_t index, const Tally& tally,
                   const std::function<void(const std::string&)>& offer) const;
};

}  // namespace tv
