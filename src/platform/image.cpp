/*
 * Loads PNG pictures into 32-bit pixels, alpha in the top byte and colours premultiplied by it,
 * and shrinks, pastes and inspects them. loadPng() decodes the whole file, then readRow() converts
 * it row by row, either straight into the image or for shrink(), which averages the source pixels
 * under each result pixel. The arithmetic works on four channels at once in a 64-bit word.
 */
#include "platform/image.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <functional>
#include <glm/common.hpp>
#include <memory>

#include "engine/devices.h"
#include "engine/log.h"

namespace tv {
namespace {

// A pixel with its channels 16 bits apart, so that one multiplication weighs all four.
using Spread = std::uint64_t;
constexpr Spread kChannels = 0x00FF00FF00FF00FF;
constexpr Spread kHalves = 0x0080008000800080;
constexpr int kWholeWeight = 256;

// From the lowest bits up, the result holds blue, red, green and alpha: the shifted copy brings
// green to bit 32 and alpha to bit 48. packed() undoes this.
Spread spread(std::uint32_t pixel) { return (pixel | Spread{pixel} << 24U) & kChannels; }
// Divides each channel by 256, rounded. The largest sum, 255 * 256 + 128 = 65408, stays below
// 65536, so nothing carries into the next channel.
Spread unweighted(Spread sum) { return ((sum + kHalves) >> 8U) & kChannels; }
std::uint32_t packed(Spread pixel) { return static_cast<std::uint32_t>(pixel | pixel >> 24U); }

std::uint32_t premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24U;
  if (alpha == 255) return pixel;
  // With alpha set to 255 first, its own product comes out as alpha again. The two steps divide by
  // 255, rounded: 200 at alpha 128 is 25600, plus 100 is 25700, which gives 100.
  const Spread product = spread(pixel | 0xFF000000U) * alpha;
  return packed(unweighted(product + unweighted(product)));
}

// The source pixels under one result pixel, along one axis. The weights add up to kWholeWeight.
struct Footprint {
  int first = 0;
  std::vector<Spread> weights;
};

std::vector<Footprint> footprints(int from, int to) {
  std::vector<Footprint> result(to);
  for (int i = 0; i < to; ++i) {
    const long start = long{i} * from;  // in 1/to of a source pixel
    result[i].first = static_cast<int>(start / to);
    long given = 0;
    for (long source = result[i].first; given < kWholeWeight; ++source) {
      // `covered` is the share of the footprint reached so far, and each weight is the difference
      // from the last, so rounding never spoils the sum of 256. From 3 pixels to 2, the weights
      // are 170 and 86, then 85 and 171.
      const long covered = std::min<long>((source + 1) * to - start, from) * kWholeWeight / from;
      result[i].weights.push_back(covered - given);
      given = covered;
    }
  }
  return result;
}

// Reads its source a row at a time, so that a large picture is never held twice.
Image shrink(Pixels from, Pixels to, const std::function<const std::uint32_t*(int)>& sourceRow) {
  Image result(to);
  const auto columns = footprints(from.x, to.x);
  const auto rows = footprints(from.y, to.y);
  std::vector<Spread> sums(from.x);
  for (int y = 0; y < to.y; ++y) {
    std::ranges::fill(sums, 0);
    int sourceY = rows[y].first;
    for (const Spread weight : rows[y].weights) {
      const std::uint32_t* source = sourceRow(sourceY++);
      for (int x = 0; x < from.x; ++x) sums[x] += spread(source[x]) * weight;
    }
    std::ranges::transform(sums, sums.begin(), unweighted);
    std::ranges::transform(columns, result.row(y), [&](const Footprint& column) {
      Spread sum = 0;
      int sourceX = column.first;
      for (const Spread weight : column.weights) sum += sums[sourceX++] * weight;
      return packed(unweighted(sum));
    });
  }
  return result;
}

// Rows from the top, four bytes to a pixel: red, green, blue, alpha.
struct Decoded {
  Pixels size;
  std::vector<std::uint8_t> bytes;
};

// The library keeps its complaints in `message`, so that none of its own lines reach the
// terminal ahead of ours.
Decoded decodePng(const std::string& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
  if (png_image_begin_read_from_file(&png, file.c_str()) != 0) {
    // Set before PNG_IMAGE_SIZE is used, as the size depends on it.
    png.format = PNG_FORMAT_RGBA;
    Decoded decoded{{static_cast<int>(png.width), static_cast<int>(png.height)},
                    std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    if (png_image_finish_read(&png, nullptr, decoded.bytes.data(), 0, nullptr) != 0) {
      return decoded;
    }
  }
  throw FatalError(fmt::format("cannot read picture {}: {}", file, printable(png.message, 80)));
}

void readRow(const Decoded& picture, int y, std::uint32_t* row) {
  const std::uint8_t* bytes = picture.bytes.data() + std::ptrdiff_t{y} * picture.size.x * 4;
  for (int x = 0; x < picture.size.x; ++x, bytes += 4) {
    row[x] =
        premultiplied(std::uint32_t{bytes[3]} << 24U | bytes[0] << 16U | bytes[1] << 8U | bytes[2]);
  }
}

}  // namespace

Image::Image(Pixels size, std::uint32_t fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, fill) {}

Image Image::loadPng(const std::string& file, Pixels atMost) {
  const Decoded picture = decodePng(file);
  const Pixels stored = picture.size;
  // Each axis is limited by itself and never enlarged: 100 by 50 with at most 60 by 80 becomes 60
  // by 50.
  const Pixels size = glm::clamp(atMost, {1, 1}, stored);
  if (size == stored) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) readRow(picture, y, image.row(y));
    return image;
  }
  std::vector<std::uint32_t> row(stored.x);
  int rowHeld = -1;
  return shrink(stored, size, [&](int y) {
    // Result rows that meet inside a source row both ask for it: shrinking 3 rows to 2 asks for 0,
    // 1, 1, 2, and row 1 is converted once.
    if (y != rowHeld) readRow(picture, y, row.data());
    rowHeld = y;
    return row.data();
  });
}

Image Image::shrunk(Pixels size) const {
  return shrink(size_, size, [this](int y) { return row(y); });
}

void Image::paste(const Image& image, Pixels topLeft) {
  // Only the overlap is copied: with topLeft.x at -3, source column 3 lands in column 0 here.
  const Pixels from = glm::max(topLeft, 0);
  const Pixels to = glm::min(topLeft + image.size(), size_);
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    std::copy_n(image.row(y - topLeft.y) + (from.x - topLeft.x), to.x - from.x, row(y) + from.x);
  }
}

bool Image::plain() const {
  return std::ranges::adjacent_find(pixels_, std::not_equal_to()) == pixels_.end();
}

bool Image::opaque() const {
  // Alpha is the top byte, so this holds only at 255; an image without pixels counts as opaque.
  return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >= 0xFF000000U; });
}

}  // namespace tv
