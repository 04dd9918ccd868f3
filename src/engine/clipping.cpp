#include "engine/clipping.h"

#include <algorithm>
#include <utility>

namespace tv {
namespace {

// Cuts along the line where `depth` is 0, which gives each corner: what lies on its positive side
// goes to `within`, and the rest to `beyond` unless that is null.
void split(const Polygon& polygon, const std::vector<float>& depth, Polygon& within,
           Polygon* beyond) {
  within.clear();
  if (beyond) beyond->clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const std::size_t next = i + 1 == polygon.size() ? 0 : i + 1;
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[next];
    if (depth[i] > 0) {
      within.push_back(a);
    } else if (beyond) {
      beyond->push_back(a);
    }
    if ((depth[i] > 0) == (depth[next] > 0)) continue;
    const float t = depth[i] / (depth[i] - depth[next]);
    const Vertex crossing{mix(a.position, b.position, t), mix(a.uv, b.uv, t)};
    within.push_back(crossing);
    if (beyond) beyond->push_back(crossing);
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
  thread_local std::vector<float> depth;
  std::vector<Polygon> kept;
  for (const Polygon& polygon : polygons) {
    inside = polygon;
    for (int side = 0; side < 4; ++side) {
      const int axis = side / 2;
      depth.clear();
      for (const Vertex& vertex : inside) {
        const float along = toRect(vertex.position)[axis];
        depth.push_back(side % 2 == 0 ? along - rect.min[axis] : rect.max[axis] - along);
      }
      // Most sides cut nothing.
      if (std::ranges::all_of(depth, [](float d) { return d > 0; })) continue;
      split(inside, depth, within, keepInside ? nullptr : &beyond);
      if (!keepInside && beyond.size() >= 3) kept.push_back(beyond);
      std::swap(inside, within);
    }
    if (keepInside && inside.size() >= 3) kept.push_back(inside);
  }
  return kept;
}

}  // namespace tv
