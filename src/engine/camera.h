#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace tv {

// Looks at the world's origin. Screen coordinates are pixels from the bottom left.
struct Camera {
  // Departing tools stop just beyond this, so no screen may show more.
  static constexpr float kWidestHalfView = 4.1F;

  Vec2 screen{720, 1280};
  float orthographicSize = 5.93F;  // half the height of the view, in world units

  float pixelsPerUnit() const { return screen.y / (2 * orthographicSize); }
  Vec2 halfView() const {
    return {std::min(orthographicSize * screen.x / screen.y, kWidestHalfView), orthographicSize};
  }
  Rect view() const { return {-halfView(), halfView()}; }
  Vec2 toWorld(Vec2 pixel) const { return (pixel - screen / 2.F) / pixelsPerUnit(); }
  Vec2 toScreen(Vec2 point) const { return point * pixelsPerUnit() + screen / 2.F; }
};

}  // namespace tv
