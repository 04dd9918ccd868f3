#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interaction/flip_loop.h"
#include "interaction/hints.h"
#include "interaction/stroke_counter.h"
#include "interaction/task_drag.h"

namespace tv {

// A tool that stays within its reach while it is held, with the marker bar showing.
struct StrokeTool {
  Rect reach;
  std::optional<Hint> hint;
  std::string sound;  // empty for a silent tool

  DragRule rule(const Object& bar, const Object& marker) const;
  // The same for a stick: while it is held it dips into the mixture, which sways.
  DragRule stirring(const Object& bar, const Object& marker, FlipLoop& sway, int restingOrder,
                    int dippedOrder) const;
};

struct StrokePace {
  float threshold = 0.3F;      // as in StrokeCounter
  float markerSeconds = 0.5F;  // to each of the bar's own stops but the last
};

// Where the marker goes at a milestone.
struct MarkerStop {
  float x;
  float seconds;
};

// A rubbing or stirring task. At each milestone the marker moves on and the sprites fade a little
// further.
struct StrokeTask {
  struct Fade {
    std::vector<std::string> sprites;
    std::vector<float> alphas;     // at each milestone
    std::vector<float> seconds{};  // that the fade takes at each; 0.5 at all where none are given
  };

  Object tool;
  std::optional<Rect> reach{};  // where the tool is held, if it is narrow
  StrokePace pace;
  std::vector<int> milestones;
  std::vector<Fade> fades;
  // Without these, the bar's own four stops.
  std::vector<MarkerStop> markerStops{};
  int endCount = 0;
  // At the end the tool's drag and the marker bar are gone, and then:
  std::string sound;         // stops, if there is one
  std::optional<Vec2> rest;  // the tool is put here
  std::function<void()> then;

  StrokeCounter counter(const Object& bar, const Object& marker) const;
};

}  // namespace tv
