#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "bake/document.h"

namespace tv {

inline constexpr double kPixelsPerSvgUnit = 1.62;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // Premultiplied ARGB, top row first.
  Area area;                     // What the pixels cover.
  Area box;                      // The sprite's logical bounds.

  // A view of the pixels, for drawing on or from.
  Surface surface();
};

// Roughly where the drawing's ink lies, erring on the large side.
Area estimateArea(const Document& document);

// Draws the document at `scale` pixels to an SVG unit, and trims it to its ink.
Picture paint(const Document& document, double scale);

// A large rectangle that is opaque throughout, if the picture has one.
std::optional<Area> opaqueArea(const Picture& picture);

}  // namespace tv
