#include "platform/damage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/common.hpp>

namespace tv {
namespace {

// Beyond this, one area around them all costs less than drawing over each in turn.
constexpr std::size_t kMostAreas = 8;
// How far ahead a run is looked for, when the runs of two frames stop matching.
constexpr std::size_t kLookAhead = 16;
// Two boxes that overlap become one when that draws little that neither holds.
constexpr float kMostWaste = 0.25F;
// A box is cut around the areas that it grazes this many times at most; then it joins them.
constexpr int kDeepestCut = 6;

// The parts of `box` outside `hole`: above it, below it, and to either side.
std::array<PixelBox, 4> outside(const PixelBox& box, const PixelBox& hole) {
  const int top = std::max(box.min.y, hole.min.y);
  const int bottom = std::min(box.max.y, hole.max.y);
  return {PixelBox{box.min, {box.max.x, top}}, PixelBox{{box.min.x, bottom}, box.max},
          PixelBox{{box.min.x, top}, {hole.min.x, bottom}},
          PixelBox{{hole.max.x, top}, {box.max.x, bottom}}};
}

std::size_t find(const std::vector<DrawnBatch>& batches, std::size_t from, std::uint64_t look) {
  const std::size_t end = std::min(batches.size(), from + kLookAhead);
  for (std::size_t i = from; i < end; ++i) {
    if (batches[i].look == look) return i;
  }
  return batches.size();
}

}  // namespace

void Areas::add(const PixelBox& box) { add(box, 0); }

void Areas::add(PixelBox box, int depth) {
  if (box.empty()) return;
  if (depth > kDeepestCut) return absorb(box);
  for (auto other = boxes_.begin(); other != boxes_.end();) {
    if (other->contains(box)) return;
    const PixelBox joined = box.joined(*other);
    const long covered = box.area() + other->area() - box.within(*other).area();
    if (other->overlaps(box) && static_cast<float>(joined.area() - covered) <=
                                    kMostWaste * static_cast<float>(joined.area())) {
      // The joined box may now lie close to others.
      box = joined;
      boxes_.erase(other);
      other = boxes_.begin();
    } else {
      ++other;
    }
  }
  const auto grazed =
      std::ranges::find_if(boxes_, [&](const PixelBox& b) { return b.overlaps(box); });
  if (grazed == boxes_.end()) {
    boxes_.push_back(box);
    return;
  }
  const PixelBox hole = *grazed;
  for (const PixelBox& piece : outside(box, hole)) add(piece, depth + 1);
}

// Whatever it touches becomes part of it, and the joined area may touch more.
void Areas::absorb(PixelBox box) {
  for (auto other = boxes_.begin(); other != boxes_.end();) {
    if (other->overlaps(box)) {
      box = box.joined(*other);
      boxes_.erase(other);
      other = boxes_.begin();
    } else {
      ++other;
    }
  }
  boxes_.push_back(box);
}

void Areas::reduce() {
  while (boxes_.size() > most_) {
    std::size_t first = 0;
    std::size_t second = 1;
    long least = -1;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
        const long growth =
            boxes_[i].joined(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
        if (least < 0 || growth < least) {
          least = growth;
          first = i;
          second = j;
        }
      }
    }
    const PixelBox joined = boxes_[first].joined(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
    absorb(joined);
  }
}

bool PixelBox::overlaps(const PixelBox& other) const {
  return !empty() && !other.empty() && min.x < other.max.x && other.min.x < max.x &&
         min.y < other.max.y && other.min.y < max.y;
}

bool PixelBox::contains(const PixelBox& other) const {
  return !other.empty() && min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x &&
         other.max.y <= max.y;
}

PixelBox PixelBox::joined(const PixelBox& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

PixelBox PixelBox::within(const PixelBox& other) const {
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

std::vector<PixelBox> changedAreas(const std::vector<DrawnBatch>& before,
                                   const std::vector<DrawnBatch>& after) {
  // Any runs that are matched in order will do; the rest are changes.
  Areas areas(kMostAreas);
  const auto add = [&](const DrawnBatch& batch) {
    for (const PixelBox& part : batch.parts.boxes()) areas.add(part);
  };
  std::size_t old = 0;
  std::size_t now = 0;
  while (old < before.size() && now < after.size()) {
    if (before[old].look == after[now].look) {
      ++old;
      ++now;
    } else if (const std::size_t later = find(before, old + 1, after[now].look);
               later < before.size()) {
      for (; old < later; ++old) add(before[old]);
    } else if (const std::size_t sooner = find(after, now + 1, before[old].look);
               sooner < after.size()) {
      for (; now < sooner; ++now) add(after[now]);
    } else {
      add(before[old++]);
      add(after[now++]);
    }
  }
  for (; old < before.size(); ++old) add(before[old]);
  for (; now < after.size(); ++now) add(after[now]);
  areas.reduce();
  return areas.boxes();
}

std::uint64_t digest(std::uint64_t seed, const void* bytes, std::size_t size) {
  constexpr std::uint64_t kPrime = 0x100000001B3ULL;
  const auto mix = [&](std::uint64_t word) {
    seed = (seed ^ word) * kPrime;
    seed ^= seed >> 29U;
  };
  const auto* byte = static_cast<const unsigned char*>(bytes);
  for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, byte, sizeof word);
    mix(word);
    byte += sizeof word;
  }
  std::uint64_t rest = 0;
  std::memcpy(&rest, byte, size);
  mix(rest ^ std::uint64_t{size} << 56U);
  return seed;
}

}  // namespace tv
