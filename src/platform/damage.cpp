#include "platform/damage.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

namespace tv {
namespace {

// Beyond this, one area around them all costs less than drawing over each in turn.
constexpr std::size_t kMostAreas = 6;
// How far ahead a run is looked for, when the runs of two frames stop matching.
constexpr std::size_t kLookAhead = 16;

void add(std::vector<PixelBox>& areas, PixelBox box) {
  if (box.empty()) return;
  // Whatever it touches becomes part of it, and the joined area may touch more.
  for (auto other = areas.begin(); other != areas.end();) {
    if (other->overlaps(box)) {
      box = box.joined(*other);
      areas.erase(other);
      other = areas.begin();
    } else {
      ++other;
    }
  }
  areas.push_back(box);
}

// Joins the two areas that grow least by it, until there are few enough.
void reduce(std::vector<PixelBox>& areas) {
  while (areas.size() > kMostAreas) {
    std::size_t first = 0;
    std::size_t second = 1;
    long least = -1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const long growth = areas[i].joined(areas[j]).area() - areas[i].area() - areas[j].area();
        if (least < 0 || growth < least) {
          least = growth;
          first = i;
          second = j;
        }
      }
    }
    const PixelBox joined = areas[first].joined(areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    add(areas, joined);
  }
}

std::size_t find(const std::vector<DrawnBatch>& batches, std::size_t from, std::uint64_t look) {
  const std::size_t end = std::min(batches.size(), from + kLookAhead);
  for (std::size_t i = from; i < end; ++i) {
    if (batches[i].look == look) return i;
  }
  return batches.size();
}

}  // namespace

bool PixelBox::overlaps(const PixelBox& other) const {
  return !empty() && !other.empty() && min.x < other.max.x && other.min.x < max.x &&
         min.y < other.max.y && other.min.y < max.y;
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
  std::vector<PixelBox> areas;
  std::size_t old = 0;
  std::size_t now = 0;
  while (old < before.size() && now < after.size()) {
    if (before[old].look == after[now].look) {
      ++old;
      ++now;
    } else if (const std::size_t later = find(before, old + 1, after[now].look);
               later < before.size()) {
      for (; old < later; ++old) add(areas, before[old].box);
    } else if (const std::size_t sooner = find(after, now + 1, before[old].look);
               sooner < after.size()) {
      for (; now < sooner; ++now) add(areas, after[now].box);
    } else {
      add(areas, before[old++].box);
      add(areas, after[now++].box);
    }
  }
  for (; old < before.size(); ++old) add(areas, before[old].box);
  for (; now < after.size(); ++now) add(areas, after[now].box);
  reduce(areas);
  return areas;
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
