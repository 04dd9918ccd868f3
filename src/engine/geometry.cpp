/*
 * Implements the plane geometry: angles in degrees, and affine maps with their inverses and
 * bounding boxes.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tv {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Vec2 unitVector(float angle) {
  if (angle == 0) return {1, 0};
  return {std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)};
}

float angleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }
float lengthOf(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 mix(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Affine Affine::of(Vec2 position, float angle, Vec2 scale) {
  const Vec2 x = unitVector(angle);
  // The second axis is the first turned by 90 degrees, before each gets its own scale.
  return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
}

// For a map made by of(), the determinant is the product of both scales.
bool Affine::collapsed() const { return std::abs(determinant()) < 1e-12F; }

Affine Affine::inverse() const {
  if (collapsed()) return {{0, 0}, {0, 0}, {0, 0}};
  const float det = determinant();
  Affine result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {0, 0}};
  // Chosen so that the old origin goes back to (0, 0). For a scale of 2 and a move by (6, 0), the
  // axes halve and the origin becomes (-3, 0).
  result.origin = -result.direction(origin);
  return result;
}

Rect Affine::boxAround(const Rect& rect) const {
  // Starts from a real corner, since an empty box would wrongly take in (0, 0).
  Rect box{(*this)(rect.min), (*this)(rect.min)};
  for (const Vec2 corner : {Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}}) {
    const Vec2 p = (*this)(corner);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

}  // namespace tv
