/*
 * Turns a picture's premultiplied pixels into a PNG file. The pixels are converted to straight
 * alpha and tried against a palette; if that is refused for size or quality, they are stored in
 * full colour. Both ways fill the same Encoded, so the final write does not care which one ran. A
 * failed write ends in an exception that names the path.
 */
#include "bake/png_writer.h"

#include <fmt/core.h>
#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tv {
namespace {

// The wide gradients of rooms and panels would show bands.
constexpr size_t kMostPixelsForPalette = 600'000;
constexpr int kLeastQuality = 80;  // of 100

// With a palette, `bytes` holds one index per pixel; without one it holds the channels themselves
// and `palette` stays empty. `format` tells libpng which it is.
struct Encoded {
  png_uint_32 format;
  std::vector<uint8_t> bytes;
  std::vector<liq_color> palette;
};

// Divides the alpha out again, rounding to nearest: red 64 under alpha 128 gives (64 * 255 + 64) /
// 128 = 128. Alpha 0 returns early, since it cannot be divided by.
liq_color straight(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* pointer, void (*destroy)(T*)) {
  return {pointer, destroy};
}

std::optional<Encoded> withPalette(const std::vector<liq_color>& pixels, int width, int height) {
  if (pixels.size() > kMostPixelsForPalette) return std::nullopt;
  const auto settings = owned(liq_attr_create(), liq_attr_destroy);
  // Below the least quality the quantizer fails instead of giving a poor palette, and writePng
  // falls back to full colour.
  liq_set_quality(settings.get(), kLeastQuality, 100);
  const auto image = owned(liq_image_create_rgba(settings.get(), pixels.data(), width, height, 0),
                           liq_image_destroy);
  liq_result* found = nullptr;
  if (liq_image_quantize(image.get(), settings.get(), &found) != LIQ_OK) return std::nullopt;
  const auto result = owned(found, liq_result_destroy);

  Encoded encoded{PNG_FORMAT_RGBA_COLORMAP, std::vector<uint8_t>(pixels.size())};
  liq_set_dithering_level(found, 0);
  liq_write_remapped_image(found, image.get(), encoded.bytes.data(), encoded.bytes.size());
  // Remapping can still refine the palette, so it is read afterwards.
  const liq_palette& palette = *liq_get_palette(found);
  encoded.palette.assign(palette.entries, palette.entries + palette.count);
  return encoded;
}

Encoded inFullColour(const std::vector<liq_color>& pixels) {
  const bool opaque = std::ranges::all_of(pixels, [](liq_color pixel) { return pixel.a == 255; });
  Encoded encoded{opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
  for (const liq_color pixel : pixels) {
    encoded.bytes.insert(encoded.bytes.end(), {pixel.r, pixel.g, pixel.b});
    if (!opaque) encoded.bytes.push_back(pixel.a);
  }
  return encoded;
}

}  // namespace

void writePng(const Picture& picture, const std::filesystem::path& path) {
  std::vector<liq_color> pixels(picture.pixels.size());
  std::ranges::transform(picture.pixels, pixels.begin(), straight);
  std::optional<Encoded> encoded = withPalette(pixels, picture.width, picture.height);
  if (!encoded) encoded = inFullColour(pixels);

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = encoded->format,
                  .colormap_entries = static_cast<png_uint_32>(encoded->palette.size())};
  // A row stride of 0 means that rows follow each other without padding, as both encoders lay them
  // out.
  if (!png_image_write_to_file(&image, path.c_str(), 0, encoded->bytes.data(), 0,
                               encoded->palette.data())) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), image.message));
  }
}

}  // namespace tv
