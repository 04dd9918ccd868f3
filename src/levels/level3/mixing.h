#pragma once

#include <array>
#include <string>
#include <vector>

#include "interaction/flip_loop.h"
#include "interaction/hints.h"
#include "interaction/stroke_task.h"
#include "interaction/task_drag.h"

// What Level 3's pouring, stirring and rubbing tasks have in common.
namespace tv {

// Every stirring takes the same number of strokes.
inline const std::vector<int> kStirMilestones{7, 24, 42, 57};
constexpr int kStirStrokes = 67;

// Short strokes count, and the marker moves faster.
constexpr StrokePace kFineStrokes{.threshold = 0.05F, .markerSeconds = 0.4F};

// Over the gloss's mixing bowl, and later over its bottle.
constexpr Rect kGlossPouringArea = Rect::spanning(-1.77, 1.6, -0.53, 0.99);

// Something that is carried over a vessel to be poured into it.
struct Ingredient {
  std::vector<std::string> layers;  // back to front; the first is the one that is dragged
  Hint hint;
  int restingOrder = 0;  // of the first layer; each of the others is one higher
  int heldOrder = 0;

  const std::string& name() const { return layers.front(); }
  DragRule over(Rect vessel, DragAction pour) const;
  void stackFrom(int order) const;
};

// Names the loop and makes it mirror these sprites. It does not start while its stick lies still.
void setUpSway(FlipLoop& sway, std::string name, std::vector<std::string> sprites);

}  // namespace tv
