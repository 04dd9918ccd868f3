#include "interaction/carry.h"

namespace tv {

DragRule Carry::to(DropTarget target, DragAction drop) const {
  return {.drag = [*this](const Object& item) { hold(item); },
          .target = std::move(target),
          .drop =
              [*this, drop = std::move(drop)](const Object& item) {
                showGuide(false);
                drop(item);
              },
          .release = [*this](const Object& item) { putDown(item); }};
}

void Carry::hold(const Object& item) const {
  hide(circle);
  showGuide(true);
  item.setOrder(heldOrder);
}

void Carry::putDown(const Object& item) const {
  show(circle);
  showGuide(false);
  item.setOrder(restingOrder);
}

void Carry::showGuide(bool shown) const {
  find(guide).setShown(shown);
  if (!guideTween.empty()) (shown ? playTween : pauseTween)(guideTween);
}

}  // namespace tv
