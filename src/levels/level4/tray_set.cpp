/*
 * Builds the drag rule for one tray piece, whose action hides the item, shows its seat and counts
 * it, the last one also running `whenFull`.
 */
#include "levels/level4/tray_set.h"

#include "interaction/items_tray.h"

namespace tv {

DragRule TraySet::ruleFor(const TrayPiece& piece, int& placed,
                          std::function<void()> whenFull) const {
  // `placed` is held by reference, so the counter must outlive every rule that counts in it.
  DragRule rule =
      fromTray(hint, piece.seat + "React",
               [piece, &placed, total = std::ssize(pieces), whenFull = std::move(whenFull)] {
                 traceStep(piece.step);
                 play("Put6Sound");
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
