#include "interaction/stroke_counter.h"

#include <cmath>

namespace tv {
namespace {

// How near its edge a held tool stands when the reach stops it there.
constexpr float kAtEdge = 1e-4F;

}  // namespace

bool StrokeCounter::sweptAcross(Vec2 position, Vec2 lastPos) const {
  if (!reach) return false;
  if (lastPos.x < reach->centre().x) return position.x > reach->max.x - kAtEdge;
  return position.x < reach->min.x + kAtEdge;
}

void StrokeCounter::poll(Vec2& lastPos) {
  if (!armed) return;
  const Vec2 position = tool.position();
  const bool stroke =
      std::abs(position.x - lastPos.x) > threshold || sweptAcross(position, lastPos);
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
