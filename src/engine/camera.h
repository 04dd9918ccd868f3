#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace tv {

// Looks at the world's origin. Screen coordinates are pixels from the bottom left.
//
// The view is as high as the screen, unless that would make it too narrow to show what the child
// must reach: then it is as wide as the screen, with bars above and below. A screen that is too
// wide gets side bars instead.
struct Camera {
  // Departing tools stop just beyond this, so no screen may show more.
  static constexpr float kWidestHalfView = 4.1F;
  // What the child must see lies within 3.15 of the middle; a 9:20 screen at the highest view
  // shows a little more than this.
  static constexpr float kNarrowestHalfView = 3.2F;

  Vec2 screen{720, 1280};
  float orthographicSize = 5.93F;  // half the height of the view, in world units

  float pixelsPerUnit() const {
    return tooNarrow() ? screen.x / (2 * kNarrowestHalfView) : screen.y / (2 * orthographicSize);
  }
  Vec2 halfView() const {
    return {std::clamp(orthographicSize * screen.x / screen.y, kNarrowestHalfView, kWidestHalfView),
            orthographicSize};
  }
  Rect view() const { return {-halfView(), halfView()}; }
  Vec2 toWorld(Vec2 pixel) const { return (pixel - screen / 2.F) / pixelsPerUnit(); }
  Vec2 toScreen(Vec2 point) const { return point * pixelsPerUnit() + screen / 2.F; }

 private:
  bool tooNarrow() const { return orthographicSize * screen.x / screen.y < kNarrowestHalfView; }
};

}  // namespace tv
