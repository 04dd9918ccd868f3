/*
 * Builds the three actions of a wiping tool's drag: press shows the bar, each drag step wipes
 * while the tool is over its target, and release silences the tool and hides the bar. The tool's
 * settings are copied into the actions, but `wipe` is held by reference, so it must outlive the
 * rule and keeps its progress between drags.
 */
#include "interaction/wiping_tool.h"

namespace tv {

DragRule WipingTool::rule(WipeGesture& wipe, const Object& bar, DragAction finish) const {
  const auto grip = [*this, bar] {
    if (hintGoesOnPress) hint.hide();
    bar.activate();
  };
  const auto rest = [*this, bar] {
    if (!sound.empty()) stop(sound);
    if (!particles.empty()) stop(particles);
    bar.deactivate();
  };
  const auto work = [*this, &wipe, bar, rest, finish = std::move(finish)](const Object& tool) {
    const bool working = over.holds(tool);
    if (working || !hintStaysUntilOver) hint.hide();

    if (!working) {
      if (!particles.empty()) stop(particles);
    } else if (wipe.done()) {
      // Done is tested before wiping, so the step that reaches the final alpha still wipes and the
      // next one over the target finishes.
      rest();
      endDrag(tool);
      finish(tool);
    } else {
      if (!sound.empty()) keepPlaying(sound);
      if (!particles.empty()) keepPlaying(particles);
      wipe.step(bar);
      atWork(tool);
    }
  };
  return {.press = grip, .drag = work, .release = rest};
}

}  // namespace tv
