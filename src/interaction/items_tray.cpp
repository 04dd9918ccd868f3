#include "interaction/items_tray.h"

#include "interaction/hinted_drag.h"

namespace tv {

DragRule fromTray(const Hint& trayHint, const std::string& slot, DragAction drop) {
  return outlinedDrag(trayHint, slot, slot, std::move(drop));
}

}  // namespace tv
