#include "interaction/stroke_counter.h"

#include <cmath>

namespace tv {

void StrokeCounter::poll(Vec2& lastPos) {
  if (!armed) return;
  const Vec2 position = tool.position();
  const bool stroke = std::abs(position.x - lastPos.x) > threshold;
  if (stroke) {
    lastPos = position;
    ++count;
  }
  for (const Milestone& milestone : milestones) {
    if (count == milestone.count && (stroke || milestonesRepeat)) milestone.actions();
  }
  if (count == endCount) {
    armed = false;
    atEnd();
  }
}

}  // namespace tv
