#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace tv {

// An upright area of whole pixels, from `min` up to but not including `max`.
struct PixelBox {
  Pixels min{0, 0};
  Pixels max{0, 0};

  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  long area() const { return empty() ? 0 : long{max.x - min.x} * (max.y - min.y); }
  bool overlaps(const PixelBox& other) const;
  PixelBox joined(const PixelBox& other) const;
  PixelBox within(const PixelBox& other) const;
};

// One run of triangles as it was drawn: everything that decides its pixels, and where they lie.
struct DrawnBatch {
  std::uint64_t look = 0;  // a digest of its picture, colour, blending and vertices
  PixelBox box;
};

// The areas whose pixels may differ between two frames, each drawn back to front: around every
// run that is new, gone or changed, and every run that moved past another. Runs that match in
// the same order cover the same pixels in the same way, so the rest of the picture stays as it is.
// The areas do not overlap, and there are a few at most.
std::vector<PixelBox> changedAreas(const std::vector<DrawnBatch>& before,
                                   const std::vector<DrawnBatch>& after);

// Mixes `bytes` into a digest.
std::uint64_t digest(std::uint64_t seed, const void* bytes, std::size_t size);

}  // namespace tv
