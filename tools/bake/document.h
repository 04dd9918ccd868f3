#pragma once

#include <optional>

#include "bake/library.h"

namespace tv {

// A rectangle in SVG units, y down.
struct Area {
  double x = 0, y = 0, width = 0, height = 0;
};

// One drawing as plain SVG that stands alone, holding only the defs that it needs.
struct Document {
  Element source;
  std::string content;  // What goes inside the <svg> element.
  std::optional<Area> box;
  std::optional<Area> crop;
  double detail = 1;
};

// Throws if the drawing refers to an unknown id or has a malformed data- attribute.
Document compose(const Library& library, const XmlNode& drawing);

}  // namespace tv
