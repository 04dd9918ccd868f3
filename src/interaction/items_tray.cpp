/*
 * Builds the drag rules of tray pieces and plays out their arrival. `ruleFor` copies all that an
 * arrival needs into an Arrival, which the drop action captures and hands by value to the
 * coroutine, so its waits do not depend on the TraySet. Further handlers are wrapped around those
 * of the outlined drag.
 */
#include "interaction/items_tray.h"

#include "interaction/hinted_drag.h"

namespace tv {
namespace {

// A piece that has reached its place, and what follows from it.
struct Arrival {
  TrayPiece piece;
  std::string sound;
  double settle;
  double thenWait;
  Tally tally;
  std::function<void()> offerNext;  // empty where the rest are offered already
};

Sequence settleInPlace(Arrival arrival) {
  traceStep(arrival.piece.step);
  play(arrival.sound);
  if (arrival.settle > 0) co_await wait(arrival.settle);

  hide(arrival.piece.item, arrival.piece.outline);
  show(arrival.piece.seat);
  if (arrival.thenWait > 0) co_await wait(arrival.thenWait);

  // The next piece becomes draggable only after both waits.
  if (arrival.offerNext) arrival.offerNext();
  arrival.tally.add();
}

}  // namespace

DragRule fromTray(const Hint& trayHint, const std::string& slot, DragAction drop) {
  return outlinedDrag(trayHint, slot, slot, std::move(drop));
}

DragRule TraySet::ruleFor(std::size_t index, const Tally& tally,
                          const std::function<void(const std::string&)>& offer) const {
  const TrayPiece& piece = pieces.at(index);
  Arrival arrival{.piece = piece,
                  .sound = piece.sound.empty() ? sound : piece.sound,
                  .settle = settle,
                  .thenWait = thenWait,
                  .tally = tally};
  // With three pieces, index 0 offers piece 1, and index 2 offers nothing.
  if (oneByOne && index + 1 < pieces.size()) {
    arrival.offerNext = [offer, next = pieces[index + 1].item] { offer(next); };
  }

  DragRule rule = fromTray(hint, piece.outline, [arrival] { settleInPlace(arrival); });
  // Its outline stays until it goes with the piece.
  if (settle > 0) rule.drop = [arrival] { settleInPlace(arrival); };
  if (hintGoesOnPress) rule.press = [hint = hint] { hint.hide(); };
  if (!piece.heldScale) return rule;

  // The outlined drag's own handler is kept and called first, so the outline still shows and the
  // hint still hides.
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
