#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/object.h"

namespace tv {

// Counts the strokes of a rubbed or stirred tool, at most one a tick, in either direction.
struct StrokeCounter {
  struct Milestone {
    int count;
    std::function<void()> actions;
  };

  Object tool;
  float threshold = 0;  // a move along x of more than this is a stroke
  // Where the tool is held while it is rubbed. A sweep to its far side counts as well, since in a
  // reach narrower than two strokes a stroke counted near the middle leaves no room for another.
  std::optional<Rect> reach;
  std::vector<Milestone> milestones;
  bool milestonesRepeat = true;  // on every tick that the count rests on one, or only once
  int endCount = 0;
  std::function<void()> atEnd;  // it has disarmed itself by then

  bool armed = false;
  int count = 0;

  // Every tick. `lastPos` is where the last stroke was counted; a level's counters share it.
  void poll(Vec2& lastPos);

 private:
  bool sweptAcross(Vec2 position, Vec2 lastPos) const;
};

}  // namespace tv
