/*
 * Paints the chosen drawings into cells, flows the cells into rows on a page of fixed width, and
 * writes the page as one PNG. The order matters: a cell must be painted before its size is known,
 * and arrange must place all cells before the page's height is known and drawing can begin. A
 * cell's view is in SVG units, while its x and y are page pixels.
 */
#include "bake/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/png_writer.h"

namespace tv {
namespace {

constexpr double kPageWidth = 1500, kGap = 16, kLabelHeight = 34, kLetterWidth = 8;

struct Cell {
  std::string id;
  Picture picture;
  double scale;
  Area view;  // The picture, the box and the pivot together.
  double x = 0, y = 0;
};

Area united(const Area& a, const Area& b) {
  const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

// Looks among shapes, so the id of a gradient or filter counts as unknown. A repeated id gives a
// repeated cell.
std::vector<const XmlNode*> chosen(const Sheet& sheet, const std::vector<std::string>& ids) {
  std::vector<const XmlNode*> nodes;
  for (const std::string& id : ids) {
    const auto found = sheet.ids.find({IdKind::Shape, id});
    if (found == sheet.ids.end()) throw Element{&sheet, &sheet.root}.error("unknown id #" + id);
    nodes.push_back(found->second);
  }
  if (nodes.empty()) nodes = sheet.drawings;
  if (nodes.empty()) {
    for (const auto& [key, node] : sheet.ids) {
      if (key.first == IdKind::Shape) nodes.push_back(node);
    }
  }
  return nodes;
}

Cell makeCell(const Document& document, bool closeUp) {
  const Area pivot{-5, -5, 10, 10};
  // The scale is needed before painting, so it comes from an estimate. With a longest side of 1000
  // units, a close-up gets 950 / 1000 = 0.95 and an ordinary cell 0.48. Uniting with the pivot's
  // square keeps the longest side at 10 or more, so the division never meets zero.
  const Area rough = united(united(estimateArea(document), pivot), document.box.value_or(pivot));
  const double longest = std::max(rough.width, rough.height);
  const double scale = closeUp ? std::min(2.0, 950 / longest) : std::min(1.1, 480 / longest);
  Picture picture = paint(document, scale);
  const Area view = united(united(picture.area, picture.box), pivot);
  return {document.source.node->attribute("id"), std::move(picture), scale, view};
}

// Fills rows from left to right, and gives the page's height.
double arrange(std::vector<Cell>& cells) {
  double x = kGap, y = kGap, bottom = kGap;
  for (Cell& cell : cells) {
    // The size line under the id needs room too: "1.00 x 2.00" has 11 letters, so a short id still
    // reserves 88 pixels.
    const double label = kLetterWidth * std::max<double>(cell.id.size(), 11);
    const double width = std::max(cell.view.width * cell.scale, label);
    if (x + width > kPageWidth) {
      x = kGap;
      // bottom is the lowest cell edge so far plus the gap, so the new row clears even the tallest
      // cell above it.
      y = bottom;
    }
    cell.x = x;
    cell.y = y;
    x += width + kGap;
    bottom = std::max(bottom, y + kLabelHeight + cell.view.height * cell.scale + kGap);
  }
  return bottom;
}

void draw(cairo_t* pen, Cell& cell) {
  const Area &area = cell.picture.area, &box = cell.picture.box;
  cairo_set_source_rgb(pen, 0.2, 0.08, 0.2);
  cairo_move_to(pen, cell.x, cell.y + 12);
  cairo_show_text(pen, cell.id.c_str());
  cairo_move_to(pen, cell.x, cell.y + 27);
  cairo_show_text(pen, fmt::format("{:.2f} x {:.2f}", box.width / 100, box.height / 100).c_str());

  const double scale = cell.scale;
  cairo_save(pen);
  // Puts the origin on the drawing's pivot. A view that starts at x = -50 with scale 2 places it
  // 100 pixels right of the cell's left edge.
  cairo_translate(pen, cell.x - cell.view.x * scale, cell.y + kLabelHeight - cell.view.y * scale);
  const Surface surface = cell.picture.surface();
  cairo_set_source_surface(pen, surface.get(), area.x * scale, area.y * scale);
  cairo_paint(pen);

  cairo_set_source_rgba(pen, 0, 0.35, 0.9, 0.35);
  cairo_set_line_width(pen, 1);
  cairo_rectangle(pen, box.x * scale, box.y * scale, box.width * scale, box.height * scale);
  cairo_stroke(pen);
  cairo_set_source_rgb(pen, 0.9, 0, 0);
  cairo_rectangle(pen, -6, -0.75, 12, 1.5);
  cairo_rectangle(pen, -0.75, -6, 1.5, 12);
  cairo_fill(pen);
  cairo_restore(pen);
}

}  // namespace

void writeContactSheet(const Library& library, const std::vector<std::string>& ids,
                       const std::filesystem::path& path) {
  const auto nodes = chosen(library.sheet(), ids);
  std::vector<Cell> cells;
  cells.reserve(nodes.size());
  for (const XmlNode* node : nodes) {
    cells.push_back(makeCell(compose(library, *node), nodes.size() <= 4));
  }

  // arrange also sets the cells' positions, so it has to run before draw.
  Picture page{.width = static_cast<int>(kPageWidth), .height = static_cast<int>(arrange(cells))};
  // A middle tone, on which both white ink and shadows show.
  page.pixels.assign(static_cast<size_t>(page.width) * page.height, 0xffe2d3dc);
  const Surface surface = page.surface();
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  cairo_select_font_face(pen.get(), "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen.get(), 15);
  for (Cell& cell : cells) draw(pen.get(), cell);
  // Makes cairo finish its pending work on page.pixels before writePng reads them.
  cairo_surface_flush(surface.get());
  writePng(page, path);
}

}  // namespace tv
