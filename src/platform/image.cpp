#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <glm/common.hpp>

#include "engine/devices.h"
#include "platform/sdl.h"

namespace tv {
namespace {

// A pixel with its channels 16 bits apart, so that one multiplication weighs all four.
using Spread = std::uint64_t;
constexpr Spread kChannels = 0x00FF00FF00FF00FF;
constexpr Spread kHalves = 0x0080008000800080;
constexpr int kWholeWeight = 256;

Spread spread(std::uint32_t pixel) { return (pixel | Spread{pixel} << 24U) & kChannels; }
Spread unweighted(Spread sum) { return ((sum + kHalves) >> 8U) & kChannels; }
std::uint32_t packed(Spread pixel) { return static_cast<std::uint32_t>(pixel | pixel >> 24U); }

std::uint32_t premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24U;
  if (alpha == 255) return pixel;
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

SdlPointer<SDL_Surface> decodePng(const std::string& file) {
  // Done once, because pictures are decoded on several threads.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
  SdlPointer<SDL_Surface> surface;
  if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
    surface.reset(IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
  }
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32 &&
      (surface->format->format != SDL_PIXELFORMAT_RGB24 || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw FatalError(fmt::format("cannot read picture {}: {}", file, SDL_GetError()));
  return surface;
}

void readRow(const SDL_Surface& surface, int y, std::uint32_t* row) {
  const int step = surface.format->BytesPerPixel;
  const auto* bytes = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  for (int x = 0; x < surface.w; ++x, bytes += step) {
    const std::uint32_t alpha = step == 4 ? bytes[3] : 255;
    row[x] = premultiplied(alpha << 24U | bytes[0] << 16U | bytes[1] << 8U | bytes[2]);
  }
}

}  // namespace

Image::Image(Pixels size, std::uint32_t fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, fill) {}

Image Image::loadPng(const std::string& file, Pixels atMost) {
  const auto surface = decodePng(file);
  const Pixels stored{surface->w, surface->h};
  const Pixels size = glm::clamp(atMost, {1, 1}, stored);
  if (size == stored) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) readRow(*surface, y, image.row(y));
    return image;
  }
  std::vector<std::uint32_t> row(stored.x);
  int rowHeld = -1;
  return shrink(stored, size, [&](int y) {
    if (y != rowHeld) readRow(*surface, y, row.data());
    rowHeld = y;
    return row.data();
  });
}

Image Image::shrunk(Pixels size) const {
  return shrink(size_, size, [this](int y) { return row(y); });
}

void Image::paste(const Image& image, Pixels topLeft) {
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
  return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >= 0xFF000000U; });
}

}  // namespace tv
