#include "interaction/items_tray.h"

#include "interaction/hinted_drag.h"

namespace tv {

DragRule fromTray(const Hint& trayHint, const std::string& slot, DragAction drop) {
  return outlinedDrag(trayHint, slot, slot, std::move(drop));
}

DragRule TraySet::ruleFor(const TrayPiece& piece, int& placed,
                          std::function<void()> whenFull) const {
  DragRule rule = fromTray(
      hint, piece.outline,
      [piece, sound = sound, &placed, total = std::ssize(pieces), whenFull = std::move(whenFull)] {
        traceStep(piece.step);
        play(sound);
        hide(piece.item);
        show(piece.seat);
        if (++placed == total) whenFull();
      });
  if (!piece.heldScale) return rule;

  rule.drag = [hold = rule.drag, scale = *piece.heldScale](const Object& item) {
    hold(item);
    item.setScale(scale);
  };
  rule.release = [putBack = rule.release, scale = piece.restingScale](const Object& item) {
    item.setScale(scale);
    putBack(item);
  };
  return rule;
}

}  // namespace tv
