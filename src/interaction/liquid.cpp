/*
 * Keeps an object upright and finds where liquid stands in a tilted vessel. Each update turns the
 * hollow with the vessel, lowers the fill while the stream plays, searches for the matching level,
 * and puts the mask and its surface there. Levels are heights relative to the vessel's origin.
 */
#include "interaction/liquid.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/ticks.h"

namespace tv {
namespace {

constexpr float kFar = 20;  // beyond any vessel's walls

// Half the absolute shoelace sum, so the winding order does not matter: a unit square gives 2 / 2
// = 1.
float areaOf(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i].position;
    const Vec2 b = polygon[(i + 1) % polygon.size()].position;
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

Polygon partBetween(const Polygon& hollow, float bottom, float top) {
  const auto parts = clip({hollow}, Rect::spanning(-kFar, kFar, bottom, top), {}, true);
  return parts.empty() ? Polygon{} : parts.front();
}

float shareBelow(const Polygon& hollow, float level) {
  return areaOf(partBetween(hollow, -kFar, level)) / areaOf(hollow);
}

// Bisection works because the share below grows with the level. The span of 40 is halved 16 times
// to get under 0.001.
float levelOf(const Polygon& hollow, float share) {
  float low = -kFar;
  float high = kFar;
  while (high - low > 0.001F) {
    const float middle = (low + high) / 2;
    (shareBelow(hollow, middle) < share ? low : high) = middle;
  }
  return low;
}

}  // namespace

void StaysLevel::update() { object().setAngle(-angleOf(object().node().parentWorld().xAxis)); }

void LiquidLevel::configure(Fields& fields) {
  inside_ = fields.vec2s("inside");
  liquid_ = fields.object("liquid");
  stream_ = fields.object("stream");
  fill_ = fields.number("fill");
  flow_ = fields.number("flow");
}

void LiquidLevel::update() {
  StaysLevel::update();

  const Affine vessel = object().node().parentWorld();
  if (vessel.collapsed()) return;
  Polygon hollow;
  for (const Vec2 corner : inside_) hollow.push_back({vessel.direction(corner), {}});

  if (stream_.playing()) {
    // Only what lies above the stream's height can run out, and the max keeps a tick from draining
    // past it.
    const float kept = shareBelow(hollow, stream_.position().y - vessel.origin.y);
    if (fill_ > kept) fill_ = std::max(kept, fill_ - flow_ * kTickSeconds);
  }
  const float level = levelOf(hollow, fill_);

  float left = kFar;
  float right = -kFar;
  for (const Vertex& edge : partBetween(hollow, level - 0.005F, level + 0.005F)) {
    left = std::min(left, edge.position.x);
    right = std::max(right, edge.position.x);
  }
  object().setPosition(vessel.origin + Vec2{(left + right) / 2, level});

  // A tilted vessel is seen from the side, so its surface narrows to a line.
  const float width = std::max(right - left, 0.F);
  const float uprightness = std::max(unitVector(object().angle()).x, 0.F);
  const Object surface = object().child(0);
  // At a tilt of 60 degrees, 0.5 cubed is 0.125, so the height takes the floor of 0.25 of the
  // width.
  surface.setScale({width, width * std::max(std::pow(uprightness, 3.F), 0.25F)});
  surface.setAlpha(liquid_.alpha());
  surface.setOrder(liquid_.order());
}

}  // namespace tv
