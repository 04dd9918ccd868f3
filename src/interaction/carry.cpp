#include "interaction/carry.h"

#include <memory>

namespace tv {

DragRule Carry::to(DropTarget target, DragAction drop) const {
  auto restingOrder = std::make_shared<int>(0);
  return {.press =
              [*this, restingOrder](const Object& item) {
                *restingOrder = item.order();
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
              [*this, restingOrder](const Object& item) {
                show(circle);
                showGuide(false);
                item.setOrder(*restingOrder);
              }};
}

void Carry::showGuide(bool shown) const {
  find(guide).setShown(shown);
  if (!guideTween.empty()) (shown ? playTween : pauseTween)(guideTween);
}

}  // namespace tv
