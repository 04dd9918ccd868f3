#pragma once

#include <vector>

#include "engine/devices.h"

namespace tv {

using Polygon = std::vector<Vertex>;  // convex

// What is left of `polygons` inside, or outside, a rectangle that `place` puts into the world.
std::vector<Polygon> clip(const std::vector<Polygon>& polygons, const Rect& rect,
                          const Affine& place, bool keepInside);

}  // namespace tv
