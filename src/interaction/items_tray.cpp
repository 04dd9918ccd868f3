#include "interaction/items_tray.h"

namespace tv {

DragRule fromTray(const Hint& trayHint, const std::string& slot, DragAction drop) {
  return {.drag =
              [trayHint, slot] {
                show(slot);
                trayHint.hide();
              },
          .target = slot,
          .drop =
              [slot, drop = std::move(drop)](const Object& item) {
                hide(slot);
                drop(item);
              },
          .release = [slot] { hide(slot); }};
}

}  // namespace tv
