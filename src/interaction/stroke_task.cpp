#include "interaction/stroke_task.h"

#include <glm/common.hpp>

namespace tv {

DragRule StrokeTool::rule(const Object& bar, const Object& marker) const {
  return {.press = [bar, marker] { activate(marker, bar); },
          .drag =
              [*this](const Object& tool) {
                if (hint) hint->hide();
                if (!sound.empty()) keepPlaying(sound);
                tool.setPosition(glm::clamp(tool.position(), reach.min, reach.max));
              },
          .release =
              [*this, bar] {
                if (!sound.empty()) stop(sound);
                bar.deactivate();
              }};
}

DragRule StrokeTool::stirring(const Object& bar, const Object& marker, FlipLoop& sway,
                              int restingOrder, int dippedOrder) const {
  const DragRule plain = raisedWhileHeld(rule(bar, marker), restingOrder, dippedOrder);
  return {.press = plain.press,
          .drag =
              [plain, &sway](const Object& stick) {
                sway.stopped = false;
                sway.start();
                plain.drag(stick);
              },
          .release =
              [plain, &sway](const Object& stick) {
                sway.stopped = true;
                plain.release(stick);
              }};
}

StrokeCounter StrokeTask::counter(const Object& bar, const Object& marker) const {
  static constexpr std::array<float, 4> kMarkerStops = {1.288325, 2.767366, 3.915569, 4.660955};
  StrokeCounter strokes{.tool = tool, .threshold = pace.threshold, .endCount = endCount};
  for (std::size_t stop = 0; stop < kMarkerStops.size(); ++stop) {
    const float seconds = stop + 1 == kMarkerStops.size() ? 0.3F : pace.markerSeconds;
    const auto advance = [marker, fades = fades, stop, seconds] {
      for (const Fade& fade : fades) {
        for (const std::string& sprite : fade.sprites) find(sprite).fade(fade.alphas[stop], 0.5);
      }
      marker.moveLocalX(kMarkerStops[stop], seconds);
    };
    strokes.milestones.push_back({milestones[stop], advance});
  }
  strokes.atEnd = [*this, bar, marker] {
    endDrag(tool);
    if (!sound.empty()) stop(sound);
    deactivate(bar, marker);
    if (rest) tool.moveLocal(*rest, 0);
    then();
  };
  return strokes;
}

}  // namespace tv
