#include "platform/damage.h"

#include <gmock/gmock.h>

#include <random>

namespace tv {
namespace {

constexpr int kSide = 48;

// What each pixel of a small screen shows: the looks of the runs over it, back to front.
std::vector<std::vector<std::uint64_t>> paint(const std::vector<DrawnBatch>& batches) {
  std::vector<std::vector<std::uint64_t>> pixels(kSide * kSide);
  for (const DrawnBatch& batch : batches) {
    for (int y = std::max(batch.box.min.y, 0); y < std::min(batch.box.max.y, kSide); ++y) {
      for (int x = std::max(batch.box.min.x, 0); x < std::min(batch.box.max.x, kSide); ++x) {
        pixels[y * kSide + x].push_back(batch.look);
      }
    }
  }
  return pixels;
}

// Frames that change as frames do: a run changes or moves, comes or goes, or is sorted anew.
TEST(DamageTest, EveryPixelThatChangesLiesInAFewSeparateAreas) {
  std::mt19937 random(7);
  const auto number = [&](int from, int to) {
    return std::uniform_int_distribution(from, to)(random);
  };
  // As in a real frame, a run's look takes in where it lies.
  const auto withPicture = [](PixelBox box, int picture) {
    const int parts[] = {picture, box.min.x, box.min.y, box.max.x, box.max.y};
    return DrawnBatch{digest(0, parts, sizeof parts), box};
  };
  const auto someBatch = [&] {
    const Pixels corner{number(-4, kSide), number(-4, kSide)};
    return withPicture({corner, corner + Pixels{number(1, 20), number(1, 20)}}, number(1, 5));
  };
  for (int run = 0; run < 500; ++run) {
    std::vector<DrawnBatch> before(number(0, 30));
    for (DrawnBatch& batch : before) batch = someBatch();
    std::vector<DrawnBatch> after = before;
    for (int edits = number(0, 4); edits > 0; --edits) {
      const int at = number(0, static_cast<int>(after.size()));
      const auto place = after.begin() + at;
      switch (number(0, 4)) {
        case 0:
          after.insert(place, someBatch());
          break;
        case 1:
          if (place != after.end()) after.erase(place);
          break;
        case 2:
          if (place != after.end()) *place = someBatch();
          break;
        case 3:
          if (place != after.end()) *place = withPicture(place->box, number(6, 9));
          break;
        default:
          if (at + 1 < static_cast<int>(after.size())) std::iter_swap(place, place + 1);
      }
    }

    const std::vector<PixelBox> areas = changedAreas(before, after);
    ASSERT_LE(areas.size(), 6U) << run;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) ASSERT_FALSE(areas[i].overlaps(areas[j]));
    }
    const auto old = paint(before);
    const auto now = paint(after);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (old[y * kSide + x] == now[y * kSide + x]) continue;
        const PixelBox pixel{{x, y}, {x + 1, y + 1}};
        ASSERT_TRUE(
            std::ranges::any_of(areas, [&](const PixelBox& a) { return a.overlaps(pixel); }))
            << "run " << run << ", pixel " << x << "," << y;
      }
    }
    if (before.size() == after.size() &&
        std::ranges::equal(before, after, {}, &DrawnBatch::look, &DrawnBatch::look)) {
      EXPECT_THAT(areas, testing::IsEmpty()) << run;
    }
  }
}

}  // namespace
}  // namespace tv
