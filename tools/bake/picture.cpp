/*
 * Renders a composed drawing with librsvg and cairo, trims it to its ink and works out its boxes.
 * paint starts from the area that estimateArea gives, renders it at full scale, and repeats with a
 * larger area while the ink comes too close to an edge. An Area is in SVG units and a PixelRect in
 * pixels; areaOf converts from pixels through the picture's own area. Pixels are 32-bit ARGB with
 * alpha in the top byte.
 */
#include "bake/picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tv {
namespace {

constexpr int kMargin = 2;
constexpr int kLeastOpaquePixels = 600'000;
constexpr int kSoftEdge = 6;
// At this scale the search picture is 3200 * 0.08 = 256 pixels on each side, so one pixel covers
// 12.5 units.
constexpr Area kSearchArea{-1600, -1600, 3200, 3200};
constexpr double kSearchScale = 0.08;
// Ink fainter than this share of the strongest is shadow or glow, and is left out of the box.
constexpr double kSolidShare = 0.4;

// Right and bottom are exclusive.
struct PixelRect {
  int left, top, right, bottom;
  bool operator==(const PixelRect&) const = default;
};

int alphaOf(uint32_t pixel) { return static_cast<int>(pixel >> 24); }

Area grown(const Area& area, double by) {
  return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

// Whole pixels counted from the pivot, so that drawings that overlap share one grid.
Area snapped(const Area& area, double scale) {
  // Rounds outwards, so nothing is lost. At scale 0.5, a span from 3 to 10 is 1.5 to 5 in pixels,
  // becomes 1 to 5, and returns as 2 to 10.
  const double x = std::floor(area.x * scale), y = std::floor(area.y * scale);
  return {x / scale, y / scale, (std::ceil((area.x + area.width) * scale) - x) / scale,
          (std::ceil((area.y + area.height) * scale) - y) / scale};
}

Picture render(const Document& document, const Area& area, double scale) {
  Picture picture{.width = std::max(1, static_cast<int>(std::lround(area.width * scale))),
                  .height = std::max(1, static_cast<int>(std::lround(area.height * scale))),
                  .area = area};
  // Checked before the pixels are allocated. It also ends the loop in paint if the ink keeps
  // reaching the edge however far the area grows.
  if (std::max(picture.width, picture.height) > 8192) {
    throw document.source.error("too large: give it a data-crop or less data-detail");
  }
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);

  // The size in pixels was rounded, so its proportions may differ slightly from the area's;
  // preserveAspectRatio="none" stretches the area to fit exactly. The color attribute is what
  // currentColor means in a drawing that sets no other.
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none")"
      R"( stroke-linejoin="round" stroke-linecap="round" font-family="Comic Neue")"
      R"( font-weight="bold" color="#ff6fa5" color-interpolation-filters="sRGB">{}</svg>)",
      area.x, area.y, area.width, area.height, document.content);
  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                     svg.size(), &error)) {
    const Surface surface = picture.surface();
    const Pen pen(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, 1.0 * picture.width, 1.0 * picture.height};
    rsvg_handle_render_document(handle, pen.get(), &viewport, &error);
    g_object_unref(handle);
  }
  // Covers a failure to parse as well as one to render. The message is copied because freeing the
  // error frees it too.
  if (error) {
    const std::string reason = error->message;
    g_error_free(error);
    throw document.source.error(reason);
  }
  return picture;
}

std::optional<PixelRect> findInk(const Picture& picture, int leastAlpha) {
  // Starts inside out, so the first inked pixel sets all four sides, and a right side still at 0
  // means that there was none. Rows are visited downwards, so the latest y + 1 is the bottom.
  PixelRect ink{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (alphaOf(picture.pixels[y * picture.width + x]) < leastAlpha) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink.right > 0 ? std::optional(ink) : std::nullopt;
}

Area areaOf(const Picture& picture, const PixelRect& rect) {
  // Taken from the picture and not from the scale, since rounding to whole pixels can make the two
  // differ.
  const double across = picture.area.width / picture.width;
  const double down = picture.area.height / picture.height;
  return {picture.area.x + rect.left * across, picture.area.y + rect.top * down,
          (rect.right - rect.left) * across, (rect.bottom - rect.top) * down};
}

// The result may reach outside the picture, and paint relies on that to see that the ink is too
// close to an edge.
PixelRect withMargin(const PixelRect& ink) {
  return {ink.left - kMargin, ink.top - kMargin, ink.right + kMargin, ink.bottom + kMargin};
}

PixelRect within(const Picture& picture, const PixelRect& rect) {
  return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, picture.width),
          std::min(rect.bottom, picture.height)};
}

Picture cut(const Picture& whole, const PixelRect& rect) {
  Picture part{.width = rect.right - rect.left,
               .height = rect.bottom - rect.top,
               .area = areaOf(whole, rect)};
  for (int y = rect.top; y < rect.bottom; ++y) {
    const auto row = whole.pixels.begin() + std::ptrdiff_t{y} * whole.width;
    part.pixels.insert(part.pixels.end(), row + rect.left, row + rect.right);
  }
  return part;
}

Area solidArea(const Picture& picture) {
  // Alpha is the top byte, so the largest pixel value also has the largest alpha. If that is 128,
  // the limit is 51.2, rounded up to 52. The strongest pixel passes its own limit, so findInk has
  // a result as long as the picture holds any ink.
  const int strongest = alphaOf(std::ranges::max(picture.pixels));
  return areaOf(picture, *findInk(picture, static_cast<int>(std::ceil(strongest * kSolidShare))));
}

int countSeeThrough(const Picture& picture, const PixelRect& rect) {
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      count += alphaOf(picture.pixels[y * picture.width + x]) < 255 ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

Surface Picture::surface() {
  // The surface draws directly into pixels, so the vector must not be resized or destroyed while
  // the surface is in use.
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                              CAIRO_FORMAT_ARGB32, width, height, width * 4),
          cairo_surface_destroy};
}

Area estimateArea(const Document& document) {
  if (document.crop) return *document.crop;
  // Only a rendering shows how far filters spread the ink, so make a very coarse one.
  const Picture coarse = render(document, kSearchArea, kSearchScale);
  const auto ink = findInk(coarse, 1);
  // The margin of 2 coarse pixels adds 25 units on each side. A drawing without visible ink gets a
  // square around the pivot, so that paint still has an area to start from.
  return ink ? areaOf(coarse, withMargin(*ink)) : Area{-50, -50, 100, 100};
}

Picture paint(const Document& document, double scale) {
  for (Area area = estimateArea(document);; area = grown(area, 40 + kMargin / scale)) {
    // A crop is rendered exactly as given, not moved to the pixel grid.
    const Picture whole = render(document, document.crop ? area : snapped(area, scale), scale);
    const auto ink = findInk(whole, 2);
    if (!ink) {
      if (!document.box) throw document.source.error("has no ink, so it needs a data-box");
      // One transparent pixel stands for the whole data-box.
      return {1, 1, {0}, *document.box, *document.box};
    }
    const PixelRect kept = within(whole, withMargin(*ink));
    // If clipping to the picture changed nothing, the ink ends inside with its margin intact.
    // Otherwise some may be cut off, and the next round adds at least 40 units on each side. A
    // crop is accepted at once, since it is meant to cut.
    if (document.crop || kept == withMargin(*ink)) {
      Picture picture = cut(whole, kept);
      picture.box = document.box ? *document.box : solidArea(picture);
      return picture;
    }
  }
}

std::optional<Area> opaqueArea(const Picture& picture) {
  // Closes in from whichever side is most see-through.
  PixelRect rect{0, 0, picture.width, picture.height};
  // Below this size no area is reported: 1000 by 600 pixels is still examined, 1000 by 599 is not.
  while ((rect.right - rect.left) * (rect.bottom - rect.top) >= kLeastOpaquePixels) {
    const auto [left, top, right, bottom] = rect;
    // Counts the see-through pixels in the outermost row or column of each side.
    const std::array counts = {countSeeThrough(picture, {left, top, left + 1, bottom}),
                               countSeeThrough(picture, {left, top, right, top + 1}),
                               countSeeThrough(picture, {right - 1, top, right, bottom}),
                               countSeeThrough(picture, {left, bottom - 1, right, bottom})};
    const int most = std::ranges::max(counts);
    if (most == 0) {
      // All four sides are opaque, so there is no side left to prefer. A hole further in therefore
      // ends the search without a result.
      if (countSeeThrough(picture, rect) > 0) break;
      // Smooth scaling softens the edge.
      return areaOf(picture,
                    {left + kSoftEdge, top + kSoftEdge, right - kSoftEdge, bottom - kSoftEdge});
    }
    // Sides that tie for the highest count all move in during the same round.
    if (counts[0] == most) ++rect.left;
    if (counts[1] == most) ++rect.top;
    if (counts[2] == most) --rect.right;
    if (counts[3] == most) --rect.bottom;
  }
  return std::nullopt;
}

}  // namespace tv
