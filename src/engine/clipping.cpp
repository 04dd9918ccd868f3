#include "engine/clipping.h"

#include <utility>

namespace tv {
namespace {

// Cuts along the line where `depth` is 0; gives the positive side first.
template <class Depth>
std::pair<Polygon, Polygon> split(const Polygon& polygon, Depth depth) {
  std::pair<Polygon, Polygon> sides;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const float depthA = depth(a.position);
    const float depthB = depth(b.position);
    (depthA > 0 ? sides.first : sides.second).push_back(a);
    if ((depthA > 0) == (depthB > 0)) continue;
    const float t = depthA / (depthA - depthB);
    const Vertex crossing{mix(a.position, b.position, t), mix(a.uv, b.uv, t)};
    sides.first.push_back(crossing);
    sides.second.push_back(crossing);
  }
  return sides;
}

}  // namespace

std::vector<Polygon> clip(const std::vector<Polygon>& polygons, const Rect& rect,
                          const Affine& place, bool keepInside) {
  if (place.collapsed()) return keepInside ? std::vector<Polygon>{} : polygons;
  const Affine toRect = place.inverse();

  std::vector<Polygon> kept;
  for (Polygon inside : polygons) {
    for (int side = 0; side < 4; ++side) {
      const int axis = side / 2;
      auto [within, beyond] = split(inside, [&](Vec2 point) {
        const float along = toRect(point)[axis];
        return side % 2 == 0 ? along - rect.min[axis] : rect.max[axis] - along;
      });
      if (!keepInside && beyond.size() >= 3) kept.push_back(std::move(beyond));
      inside = std::move(within);
    }
    if (keepInside && inside.size() >= 3) kept.push_back(std::move(inside));
  }
  return kept;
}

}  // namespace tv
