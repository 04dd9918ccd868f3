#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace tv {

bool Affine::collapsed() const { return std::abs(determinant()) < 1e-12F; }

Affine Affine::inverse() const {
  if (collapsed()) return {{0, 0}, {0, 0}, {0, 0}};
  const float det = determinant();
  Affine result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {0, 0}};
  result.origin = -result.direction(origin);
  return result;
}

Rect Affine::boxAround(const Rect& rect) const {
  Rect box{(*this)(rect.min), (*this)(rect.min)};
  for (const Vec2 corner : {Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}}) {
    const Vec2 p = (*this)(corner);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

}  // namespace tv
