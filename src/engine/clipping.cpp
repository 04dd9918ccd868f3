#include "engine/clipping.h"

#include <utility>

namespace tv {
namespace {

// Cuts along the line where `depth` is 0: what lies on its positive side goes to `within`, and the
// rest to `beyond` unless that is null.
template <class Depth>
void split(const Polygon& polygon, Depth depth, Polygon& within, Polygon* beyond) {
  within.clear();
  if (beyond) beyond->clear();
  if (polygon.empty()) return;
  const float depthFirst = depth(polygon.front().position);
  float depthA = depthFirst;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const bool last = i + 1 == polygon.size();
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[last ? 0 : i + 1];
    const float depthB = last ? depthFirst : depth(b.position);
    if (depthA > 0) {
      within.push_back(a);
    } else if (beyond) {
      beyond->push_back(a);
    }
    if ((depthA > 0) != (depthB > 0)) {
      const float t = depthA / (depthA - depthB);
      const Vertex crossing{mix(a.position, b.position, t), mix(a.uv, b.uv, t)};
      within.push_back(crossing);
      if (beyond) beyond->push_back(crossing);
    }
    depthA = depthB;
  }
}

}  // namespace

std::vector<Polygon> clip(const std::vector<Polygon>& polygons, const Rect& rect,
                          const Affine& place, bool keepInside) {
  if (place.collapsed()) return keepInside ? std::vector<Polygon>{} : polygons;
  const Affine toRect = place.inverse();

  // A liquid's level is found by cutting its vessel dozens of times a tick, so the pieces in the
  // making keep their memory from one call to the next.
  thread_local Polygon inside;
  thread_local Polygon within;
  thread_local Polygon beyond;
  std::vector<Polygon> kept;
  for (const Polygon& polygon : polygons) {
    for (int side = 0; side < 4; ++side) {
      const int axis = side / 2;
      split(
          side == 0 ? polygon : inside,
          [&](Vec2 point) {
            const float along = toRect(point)[axis];
            return side % 2 == 0 ? along - rect.min[axis] : rect.max[axis] - along;
          },
          within, keepInside ? nullptr : &beyond);
      if (!keepInside && beyond.size() >= 3) kept.push_back(beyond);
      std::swap(inside, within);
    }
    if (keepInside && inside.size() >= 3) kept.push_back(inside);
  }
  return kept;
}

}  // namespace tv
