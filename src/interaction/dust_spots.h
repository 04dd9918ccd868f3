#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interaction/hints.h"
#include "interaction/task_drag.h"

namespace tv {

struct DustSpot {
  std::string method;  // the name of its step in the trace
  std::string sprite;
  Hint arrow;
  float alphaStep = 0;
  float share = 0;  // of the fill bar
  bool done = false;
};

// The usual naming: "dust1" has the step `dust1_fun` and the arrow "dust1Arrow", whose tween is
// "dust1ArrowInd".
DustSpot dustSpot(const std::string& sprite, float alphaStep, float share);

// Many spots that one cloth wipes away.
class DustSpots {
 public:
  std::vector<DustSpot> spots;

  int count() const;  // of those that are done
  bool allDone() const { return count() == static_cast<int>(spots.size()); }

  // One drag step of the tool: arrows show the spots that are left, and those under it fade.
  void wipeWith(const Object& tool);
  void hideArrows() const;

  // The whole drag of a cloth: while it is held the bar and the arrows show and the wiping sounds.
  // Its hint, if it has one, goes with the press. Each spot's share fills this bar.
  DragRule clothRule(const Object& bar, const std::optional<Hint>& hint = {});

  // The cloth's work is over, though the child may still hold it: its drag ends and its sounds
  // stop, which no release will do now. When the bar goes is the task's to say.
  static void putAway(const Named& cloth);

  // The step that follows the last spot. The controller's per-frame method checks for it, as it
  // does for a tally seen then, so it starts in the tick of the last wipe.
  void whenClean(std::function<void()> then) { whenClean_ = std::move(then); }
  void check();

 private:
  void wipe(DustSpot& spot) const;

  Object bar_;
  std::function<void()> whenClean_;
  bool cleanSeen_ = false;
};

}  // namespace tv
