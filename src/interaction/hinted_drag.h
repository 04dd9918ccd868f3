#pragma once

#include <utility>

#include "interaction/hints.h"
#include "interaction/task_drag.h"

namespace tv {

// The plainest drag of a tool to its work: the hint goes for good with the first step.
inline DragRule hintedDrag(const Hint& hint, DropTarget target, DragAction drop) {
  return {.drag = [hint] { hint.hide(); }, .target = std::move(target), .drop = std::move(drop)};
}

// It is the object's turn to be dragged.
template <class DragClass>
void offer(const Named& object, const Hint& hint) {
  hint.show();
  makeDraggable<DragClass>(object);
}

}  // namespace tv
