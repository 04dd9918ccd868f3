#pragma once

#include <string>

#include "interaction/hints.h"
#include "interaction/task_drag.h"
#include "interaction/wipe_gesture.h"

namespace tv {

// The drag of a tool that works for as long as it is over its target, with the fill bar showing
// while it is held.
struct WipingTool {
  DropTarget over;
  Hint hint;
  bool hintStaysUntilOver = false;  // otherwise it goes with the first drag step
  std::string sound;                // empty for a silent tool
  std::string particles;            // if any: they stop as it leaves the target, unlike the sound
  bool hintGoesOnPress = false;
  DragAction atWork;  // whatever else a step of the wipe does

  // The drag ends, and `finish` runs, on the first step over the target that finds `wipe` done.
  DragRule rule(WipeGesture& wipe, const Object& bar, DragAction finish) const;
};

}  // namespace tv
