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
  bool contains(const PixelBox& other) const;
  PixelBox joined(const PixelBox& other) const;
  PixelBox within(const PixelBox& other) const;
};

// Separate areas that together hold every box added to them. Boxes that lie close are joined;
// boxes that only graze one another stay apart, as the pieces of a picture do that a solid
// picture in front of it leaves, so that the space between them is not drawn.
class Areas {
 public:
  explicit Areas(std::size_t most) : most_(most) {}

  void add(const PixelBox& box);
  // Joins the areas that grow least by it, until there are few enough.
  void reduce();

  const std::vector<PixelBox>& boxes() const { return boxes_; }
  void clear() { boxes_.clear(); }

 private:
  void add(PixelBox box, int depth);
  void absorb(PixelBox box);

  std::size_t most_;
  std::vector<PixelBox> boxes_;
};

// One run of triangles as it was drawn: everything that decides its pixels, and where they lie.
struct DrawnBatch {
  std::uint64_t look = 0;  // a digest of its picture, colour, blending and vertices
  Areas parts{4};          // every pixel that it touches lies in one of them
  PixelBox hides;          // pixels that it paints over whatever lies below, if any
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
