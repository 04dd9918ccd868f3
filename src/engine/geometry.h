#pragma once

#include <glm/vec2.hpp>

namespace tv {

using Vec2 = glm::vec2;

// Angles are in degrees, anticlockwise from the x axis.
Vec2 unitVector(float angle);
float angleOf(Vec2 v);
float lengthOf(Vec2 v);
// Exactly `from` at t = 0 and exactly `to` at t = 1.
Vec2 mix(Vec2 from, Vec2 to, float t);

// An upright rectangle; y grows upwards.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static constexpr Rect spanning(float left, float right, float bottom, float top) {
    return {{left, bottom}, {right, top}};
  }
  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }

  Vec2 centre() const { return (min + max) / 2.F; }
  Vec2 size() const { return max - min; }

  // Strict on all four sides: a point on an edge is outside.
  bool contains(Vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
  bool overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns, then moves.
  static Affine of(Vec2 position, float angle, Vec2 scale);

  Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 p) const { return origin + direction(p); }
  Affine operator*(const Affine& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Whether it squashes the plane to a line or a point, as a scale of 0 does.
  bool collapsed() const;
  // A collapsed map has no inverse; it gives the one that takes everything to the origin.
  Affine inverse() const;
  // The upright box around the image of a rectangle.
  Rect boxAround(const Rect& rect) const;
};

// Not premultiplied. Alpha may leave 0..1; it is clamped only for drawing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

}  // namespace tv
