/*
 * Builds the drag rule for a thing with a circle and a guide, and wraps the given drop action so
 * that the guide is put away first, unless it stays.
 */
#include "interaction/carry.h"

namespace tv {

DragRule Carry::to(DropTarget target, DragAction drop) const {
  return {.press =
              [*this](const Object&) {
                if (circleGoesOnPress) hide(circle);
              },
          .drag =
              [*this](const Object& item) {
                hide(circle);
                showGuide(true);
                item.setOrder(heldOrder);
              },
          .target = std::move(target),
          .drop =
              [*this, drop = std::move(drop)](const Object& item) {
                if (!guideStaysOnDrop) showGuide(false);
                drop(item);
              },
          .release =
              [*this](const Object& item) {
                show(circle);
                showGuide(false);
                item.setOrder(restingOrder.value_or(item.sceneOrder()));
              }};
}

void Carry::showGuide(bool shown) const {
  find(guide).setShown(shown);
  if (!guideTween.empty()) (shown ? playTween : pauseTween)(guideTween);
}

}  // namespace tv
