#pragma once

#include <string>
#include <utility>

#include "interaction/hints.h"
#include "interaction/task_drag.h"

namespace tv {

// The plainest drag of a tool to its work: the hint goes for good with the first step.
inline DragRule hintedDrag(const Hint& hint, DropTarget target, DragAction drop) {
  return {.drag = [hint] { hint.hide(); }, .target = std::move(target), .drop = std::move(drop)};
}

// The same, and while the tool is held an outline shows where it is wanted. The outline is gone by
// the time that `drop` runs.
inline DragRule outlinedDrag(const Hint& hint, const std::string& outline, DropTarget target,
                             DragAction drop) {
  return {.drag =
              [hint, outline] {
                show(outline);
                hint.hide();
              },
          .target = std::move(target),
          .drop =
              [outline, drop = std::move(drop)](const Object& item) {
                hide(outline);
                drop(item);
              },
          .release = [outline] { hide(outline); }};
}

// It is the object's turn to be dragged.
template <class DragClass>
void offer(const Named& object, const Hint& hint) {
  hint.show();
  makeDraggable<DragClass>(object);
}

}  // namespace tv
