#pragma once

#include <string>

#include "interaction/hints.h"
#include "interaction/task_drag.h"

namespace tv {

// The drag of something that a tray has brought. While it is held the outline `slot` shows where
// it belongs, and the tray's hint goes for good. The outline is gone by the time that `drop` runs.
DragRule fromTray(const Hint& trayHint, const std::string& slot, DragAction drop);

}  // namespace tv
