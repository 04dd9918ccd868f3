/*
 * Checks clip(), which cuts polygons by a placed rectangle and keeps the part inside it when the
 * last argument is true, or outside it when false. Results are judged by total area, which does
 * not depend on how the pieces are divided, or corner by corner where a shape should come through
 * unchanged.
 */
#include "engine/clipping.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tv {
namespace {

using testing::AllOf;
using testing::FloatNear;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// A square from `min` to `max`, its picture spread over it.
Polygon square(Vec2 min, Vec2 max) {
  // The corners run counter-clockwise, which areaOf() counts as positive. The picture's v runs
  // downwards, so the lower edge has v = 1.
  return {{min, {0, 1}}, {{max.x, min.y}, {1, 1}}, {max, {1, 0}}, {{min.x, max.y}, {0, 0}}};
}

// Each corner's place and picture coordinates, four numbers to a corner.
std::vector<std::vector<float>> cornersOf(const std::vector<Polygon>& polygons) {
  std::vector<std::vector<float>> corners;
  for (const Polygon& polygon : polygons) {
    auto& numbers = corners.emplace_back();
    for (const Vertex& v : polygon)
      numbers.insert(numbers.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y});
  }
  return corners;
}

// Sums the signed triangles between the origin and each edge, with the modulo closing the outline.
// A clockwise piece would count as negative.
float areaOf(const std::vector<Polygon>& polygons) {
  float total = 0;
  for (const Polygon& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i].position;
      const Vec2 b = polygon[(i + 1) % polygon.size()].position;
      total += (a.x * b.y - a.y * b.x) / 2;
    }
  }
  return total;
}

TEST(Clipping, KeepsWhatIsInsideWithItsPictureInPlace) {
  // The overlap is x from 1 to 2 and y from 0 to 1, hence an area of 1. Across a square of side 2,
  // u is x / 2 and v is 1 - y / 2, so new corners must get blended coordinates.
  const auto kept = clip({square({0, 0}, {2, 2})}, Rect::spanning(1, 3, -1, 1), {}, true);
  ASSERT_THAT(kept, SizeIs(1));
  EXPECT_FLOAT_EQ(areaOf(kept), 1);
  for (const Vertex& vertex : kept[0]) {
    EXPECT_THAT(vertex.position.x, AllOf(Ge(1), Le(2)));
    EXPECT_THAT(vertex.position.y, AllOf(Ge(0), Le(1)));
    EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 2);
    EXPECT_FLOAT_EQ(vertex.uv.y, 1 - vertex.position.y / 2);
  }
}

TEST(Clipping, ARectangleThatIsPlacedCutsWhereItShows) {
  const Polygon big = square({-10, -10}, {10, 10});
  const Rect rect = Rect::spanning(-1, 1, -1, 1);
  // The 2 by 2 rectangle is doubled to 4 by 4, an area of 16, and turned by 45 degrees. Its
  // corners reach about 2.83 from (3, 0), well inside the big square of area 400.
  const Affine place = Affine::of({3, 0}, 45, {2, 2});

  const auto inside = clip({big}, rect, place, true);
  EXPECT_THAT(areaOf(inside), FloatNear(16, 1e-3F));
  // Taken back into the rectangle's own space, the turned edges are simply -1 and 1.
  const Affine toRect = place.inverse();
  for (const Vertex& vertex : inside.at(0)) {
    const Vec2 inRect = toRect(vertex.position);
    EXPECT_LE(std::abs(inRect.x), 1.0001F);
    EXPECT_LE(std::abs(inRect.y), 1.0001F);
  }
  EXPECT_THAT(areaOf(clip({big}, rect, place, false)), FloatNear(400 - 16, 1e-2F));
}

TEST(Clipping, AShapeWhollyOnOneSideIsKeptWholeOrLeftOut) {
  const Polygon small = square({5, 5}, {6, 6});
  const Rect rect = Rect::spanning(0, 1, 0, 1);
  EXPECT_THAT(clip({small}, rect, {}, true), SizeIs(0));
  const auto outside = clip({small}, rect, {}, false);
  EXPECT_FLOAT_EQ(areaOf(outside), 1);
  EXPECT_EQ(cornersOf(clip({small}, Rect::spanning(0, 10, 0, 10), {}, true)), cornersOf({small}));
}

TEST(Clipping, ARectangleSquashedFlatHidesNothing) {
  const Polygon shape = square({0, 0}, {2, 2});
  // A width scaled to zero leaves no area and no inverse to work with. Nothing is inside, and the
  // outside must return the shape untouched.
  const Affine flat = Affine::of({1, 1}, 0, {0, 1});
  EXPECT_THAT(clip({shape}, Rect::spanning(-1, 1, -1, 1), flat, true), SizeIs(0));
  EXPECT_EQ(cornersOf(clip({shape}, Rect::spanning(-1, 1, -1, 1), flat, false)),
            cornersOf({shape}));
}

// The pieces in the making are kept from call to call, and must not leak from one to the next.
TEST(Clipping, EachCallStandsAlone) {
  const std::vector<Polygon> shapes = {square({0, 0}, {2, 2}), square({3, 0}, {4, 3})};
  const Rect rect = Rect::spanning(1, 3.5F, 1, 2);
  const auto first = clip(shapes, rect, {}, false);
  // An unrelated cut in between, with another shape, placing and side, would expose anything left
  // over from it.
  clip({square({-5, -5}, {5, 5})}, Rect::spanning(-1, 1, -1, 1), Affine::of({}, 30, {1, 1}), true);
  EXPECT_EQ(cornersOf(clip(shapes, rect, {}, false)), cornersOf(first));
  // The squares measure 4 and 3, and the rectangle takes 1 from the first and 0.5 from the second.
  EXPECT_THAT(areaOf(first), FloatNear(4 + 3 - 1 - 0.5F, 1e-4F));
}

}  // namespace
}  // namespace tv
