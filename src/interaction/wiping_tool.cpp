#include "interaction/wiping_tool.h"

namespace tv {

DragRule WipingTool::rule(WipeGesture& wipe, const Object& bar, DragAction finish) const {
  const auto rest = [*this, bar] {
    if (!sound.empty()) stop(sound);
    bar.deactivate();
  };
  const auto work = [*this, &wipe, rest, finish = std::move(finish)](const Object& tool) {
    const bool working = over.holds(tool);
    if (working || !hintStaysUntilOver) hint.hide();
    if (!working) return;

    if (wipe.done()) {
      rest();
      endDrag(tool);
      finish(tool);
    } else {
      if (!sound.empty()) keepPlaying(sound);
      wipe.step();
    }
  };
  return {.press = [bar] { bar.activate(); }, .drag = work, .release = rest};
}

}  // namespace tv
