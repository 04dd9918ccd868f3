#pragma once

#include <vector>

#include "engine/clipping.h"
#include "engine/script.h"

namespace tv {

// Keeps its object upright however its parents turn. Enough for the liquid in a round bottle.
class StaysLevel : public Component {
 public:
  void update() override;
};

// The level of the liquid in a vessel that tips and pours. Its object is a child of the vessel and
// a mask that hides what is above its pivot; the liquid is drawn up to the brim and names that
// mask. Its first child is the surface, drawn one unit wide.
class LiquidLevel : public StaysLevel {
 public:
  void configure(Fields& fields) override;
  void start() override { update(); }
  void update() override;

 private:
  std::vector<Vec2> inside_;  // the outline of the vessel's hollow, about the vessel's pivot
  Object liquid_;             // the surface takes its alpha and its order
  Object stream_;             // while it plays, the level sinks to where it is born
  float fill_ = 0;            // the share of the hollow that is full
  float flow_ = 0;            // the share that runs out each second
};

}  // namespace tv
