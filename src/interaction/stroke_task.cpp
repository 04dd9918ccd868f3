/*
 * Turns the settings of a rubbing or stirring task into drag rules, which clamp the tool to its
 * reach and show the marker bar, and a StrokeCounter, which moves the marker on and ends the drag
 * at the last stroke. Rules and callbacks work on their own copies of these settings, so a later
 * change to the struct doesn't reach them. The counter is returned unarmed: its owner has to arm
 * it and poll it.
 */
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
                // `sway` is captured by reference and must outlive the rule. A release leaves
                // `stopped` set, so each drag step clears it before the start.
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
  const std::vector<MarkerStop> stops =
      !markerStops.empty() ? markerStops
                           : std::vector<MarkerStop>{{1.288325, pace.markerSeconds},
                                                     {2.767366, pace.markerSeconds},
                                                     {3.915569, pace.markerSeconds},
                                                     {4.660955, 0.3F}};
  StrokeCounter strokes{
      .tool = tool, .threshold = pace.threshold, .reach = reach, .endCount = endCount};
  for (std::size_t stop = 0; stop < milestones.size(); ++stop) {
    // `milestonesRepeat` keeps its default of true, so while the count rests on a milestone this
    // runs at every poll and gives the same fades and move again. Stop n belongs to milestone n: a
    // milestone without a stop throws here, as the counter is built, but a missing alpha only when
    // its milestone comes.
    const auto advance = [marker, fades = fades, stop, to = stops.at(stop)] {
      for (const Fade& fade : fades) {
        const float seconds = fade.seconds.empty() ? 0.5F : fade.seconds.at(stop);
        for (const std::string& sprite : fade.sprites) {
          find(sprite).fade(fade.alphas.at(stop), seconds);
        }
      }
      marker.moveLocalX(to.x, to.seconds);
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
