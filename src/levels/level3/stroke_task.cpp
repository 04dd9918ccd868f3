/*
 * Turns the description of a rubbing or stirring task into the counter that runs it. Each of four
 * milestones fades the sprites and moves the marker to its next stop; the end step clears up and
 * then starts what follows. The callbacks keep a pointer to the controller, so they must not be
 * run after it is gone.
 */
#include "levels/level3/l3_scene1.h"

namespace tv {
namespace {

constexpr float threshold = 0.3;
constexpr float threshold1 = 0.05;
constexpr std::array<float, 4> kMarkerStops = {1.288325, 2.767366, 3.915569, 4.660955};

}  // namespace

StrokeCounter L3Scene1::strokeCounter(const StrokeTask& task) {
  StrokeCounter counter{.tool = task.tool,
                        .threshold = task.fine ? threshold1 : threshold,
                        .endCount = task.endCount};

  for (std::size_t stop = 0; stop < kMarkerStops.size(); ++stop) {
    float seconds = task.fine ? 0.4F : 0.5F;
    // The last stop takes 0.3 s for fine and ordinary tasks alike.
    if (stop + 1 == kMarkerStops.size()) seconds = 0.3F;
    // Fades and stop are copied, as the callback runs after this loop and the caller's task may be
    // gone.
    const auto advance = [this, fades = task.fades, stop, seconds] {
      for (const StrokeTask::Fade& fade : fades) {
        for (const std::string& sprite : fade.sprites) find(sprite).fade(fade.alphas[stop], 0.5);
      }
      Bar2DM.moveLocalX(kMarkerStops[stop], seconds);
    };
    counter.milestones.push_back({task.milestones[stop], advance});
  }

  // The continuation comes last, so it finds the drag ended, the bar hidden and the tool at its
  // rest.
  counter.atEnd = [this, task] {
    endDrag(task.tool);
    if (!task.sound.empty()) stop(task.sound);
    deactivate(Bar2, Bar2DM);
    if (task.rest) task.tool.moveLocal(*task.rest, 0);
    task.then();
  };
  return counter;
}

}  // namespace tv
