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
    for (const PixelBox& box : batch.parts.boxes()) {
      for (int y = std::max(box.min.y, 0); y < std::min(box.max.y, kSide); ++y) {
        for (int x = std::max(box.min.x, 0); x < std::min(box.max.x, kSide); ++x) {
          pixels[y * kSide + x].push_back(batch.look);
        }
      }
    }
  }
  return pixels;
}

// As in a real frame, a run's look takes in where it lies.
DrawnBatch withPicture(const std::vector<PixelBox>& pieces, int picture) {
  DrawnBatch batch;
  std::uint64_t look = digest(0, &picture, sizeof picture);
  for (const PixelBox& piece : pieces) {
    look = digest(look, &piece, sizeof piece);
    batch.parts.add(piece);
  }
  batch.parts.reduce();
  batch.look = look;
  return batch;
}

std::vector<PixelBox> piecesOf(const DrawnBatch& batch) { return batch.parts.boxes(); }

void expectApart(const std::vector<PixelBox>& areas) {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(areas[i].overlaps(areas[j]));
  }
}

// Frames that change as frames do: a run changes or moves, comes or goes, or is sorted anew. Some
// runs lie in pieces, which may graze or overlap one another.
TEST(DamageTest, EveryPixelThatChangesLiesInAFewSeparateAreas) {
  std::mt19937 random(7);
  const auto number = [&](int from, int to) {
    return std::uniform_int_distribution(from, to)(random);
  };
  const auto someBatch = [&] {
    std::vector<PixelBox> pieces;
    for (int piece = number(1, 3); piece > 0; --piece) {
      const Pixels corner{number(-4, kSide), number(-4, kSide)};
      pieces.push_back({corner, corner + Pixels{number(1, 20), number(1, 20)}});
    }
    return withPicture(pieces, number(1, 5));
  };
  for (int run = 0; run < 500; ++run) {
    std::vector<DrawnBatch> before(number(0, 30));
    for (DrawnBatch& batch : before) batch = someBatch();
    for (const DrawnBatch& batch : before) {
      ASSERT_LE(batch.parts.boxes().size(), 4U);
      expectApart(batch.parts.boxes());
    }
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
          if (place != after.end()) *place = withPicture(piecesOf(*place), number(6, 9));
          break;
        default:
          if (at + 1 < static_cast<int>(after.size())) std::iter_swap(place, place + 1);
      }
    }

    const std::vector<PixelBox> areas = changedAreas(before, after);
    ASSERT_LE(areas.size(), 8U) << run;
    expectApart(areas);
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

long areaOf(const std::vector<PixelBox>& areas) {
  long sum = 0;
  for (const PixelBox& area : areas) sum += area.area();
  return sum;
}

// A large picture rocks behind a solid card, which leaves a strip of it at either side and one
// above, the strips grazing one another at the corners. What is redrawn is the strips, not the
// picture's whole box, and a picture that moves a little is still redrawn as one.
TEST(DamageTest, PiecesThatOnlyGrazeStayApart) {
  const auto rocking = [](int shift) {
    return withPicture(
        {{{0, 0 + shift}, {10, 200}}, {{190, 0 - shift}, {200, 200}}, {{8, 0}, {192, 12 + shift}}},
        1);
  };
  const DrawnBatch card = withPicture({{{9, 11}, {191, 200}}}, 2);
  const std::vector<PixelBox> areas = changedAreas({rocking(0), card}, {rocking(1), card});
  expectApart(areas);
  EXPECT_LE(areaOf(areas), 10 * 201 * 2 + 184 * 13);

  const DrawnBatch moving = withPicture({{{20, 20}, {60, 60}}}, 3);
  const DrawnBatch moved = withPicture({{{22, 21}, {62, 61}}}, 3);
  EXPECT_THAT(changedAreas({moving}, {moved}),
              testing::ElementsAre(testing::AllOf(testing::Field(&PixelBox::min, Pixels{20, 20}),
                                                  testing::Field(&PixelBox::max, Pixels{62, 61}))));
}

}  // namespace
}  // namespace tv
