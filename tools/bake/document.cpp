/*
 * Turns one drawing into self-contained SVG markup by walking its tree and copying the elements it
 * refers to into a local defs block under generated names. write recurses through the elements,
 * resolved redirects their references through define, and define calls write again for a new
 * target, so defs_ and names_ fill up while the body is being produced. The data- attributes that
 * steer the baking are used up here and do not reach the output.
 */
#include "bake/document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace tv {
namespace {

using Attributes = std::map<std::string, std::string>;
using Names = std::set<std::string>;

const Names kShapes{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "use"};
// When a shape is painted in layers, these attributes are repeated on each layer, and the rest go
// once on the group around them.
const Names kGeometry{"d",  "x", "y",  "width", "height", "rx", "ry",     "cx",
                      "cy", "r", "x1", "y1",    "x2",     "y2", "points", "href"};
// A data- attribute outside this list is an error, so a misspelt name stops the bake.
const Names kOurs{"data-box", "data-crop", "data-detail", "data-light", "data-target", "data-uses"};
const Names kRootOnly{"viewBox", "width", "height", "version"};

// What a group hands down to the shapes inside it.
struct Inherited {
  // Ids of materials, separated by spaces, painted in this order over the fill.
  std::string light;
  std::string fill = "currentColor";
  float targetScale = 0;  // How enlarged a drop target's shapes are drawn; 0 for anything else.
  bool shaded = false;
  bool clipping = false;  // A clip path takes bare shapes only, so nothing in it is lit.
};

// Attribute values are escaped here, but content goes in as it is and must already be markup or
// escaped text.
std::string markup(const std::string& tag, const Attributes& attributes,
                   const std::string& content = "") {
  std::string text = "<" + tag;
  for (const auto& [name, value] : attributes) {
    text += fmt::format(" {}=\"{}\"", name, escapeXml(value));
  }
  return fmt::format("{}>{}</{}>", text, content, tag);
}

bool contains(const XmlNode& outer, const XmlNode* inner) {
  return &outer == inner || std::ranges::any_of(outer.children, [&](const XmlNode& child) {
    return contains(child, inner);
  });
}

class Composer {
 public:
  Composer(const Library& library, Element drawing) : library_(library), drawing_(drawing) {}

  std::string content() {
    // Producing the body is what fills defs_, so it must come before the line that reads defs_.
    const std::string body = inSheetStyle(drawing_);
    return markup("defs", {}, defs_) + body;
  }

 private:
  // Attributes on a sheet's root are defaults for its drawings.
  std::string inSheetStyle(Element drawing) {
    Attributes style = resolved({drawing.sheet, &drawing.sheet->root}, false);
    std::erase_if(style, [](const auto& entry) {
      return kRootOnly.contains(entry.first) || entry.first.starts_with("xmlns");
    });
    return markup("g", style, write(drawing, {}));
  }

  // Only define passes an id, the generated one. The element's own id is dropped by resolved, so
  // names from different sheets cannot clash. Inherited is taken by value, so what one element
  // changes reaches its children but not its siblings.
  std::string write(Element element, Inherited inherited, const std::string& id = "") {
    const XmlNode& node = *element.node;
    if (node.tag.empty()) return escapeXml(node.text);
    if (node.tag == "defs") return "";

    if (kindOf(node) == IdKind::Resource) {
      if (id.empty()) return "";  // Written among the defs, if anything refers to it.
      inherited.clipping = node.tag == "clipPath";
    }
    Attributes attributes = resolved(element, inherited.clipping);
    if (!id.empty()) attributes["id"] = id;
    if (node.attributes.contains("data-light")) inherited.light = node.attribute("data-light");
    if (node.attributes.contains("data-target")) {
      // An empty value or a word such as "big" reads as 0 and is refused below.
      inherited.targetScale = std::strtof(node.attribute("data-target").c_str(), nullptr);
      if (inherited.targetScale <= 0) throw element.error("data-target must be a scale above 0");
    }
    if (attributes.contains("fill")) inherited.fill = attributes["fill"];
    if (attributes.contains("stroke")) {
      // "shade" is a private stroke value, not an SVG paint, so it becomes a flag and is erased.
      // Shapes further down inherit the flag until another stroke attribute replaces it.
      inherited.shaded = attributes["stroke"] == "shade";
      if (inherited.shaded) attributes.erase("stroke");
    }

    if (kShapes.contains(node.tag) && !inherited.clipping &&
        (inherited.shaded || !inherited.light.empty() || inherited.targetScale > 0)) {
      return layered(element, attributes, inherited);
    }
    std::string content;
    for (const XmlNode& child : node.children) content += write({element.sheet, &child}, inherited);
    return markup(node.tag, attributes, content);
  }

  // A shape painted several times over: its fill, each material, then its outline.
  std::string layered(Element element, const Attributes& attributes, const Inherited& inherited) {
    Attributes geometry, style;
    for (const auto& entry : attributes) {
      (kGeometry.contains(entry.first) ? geometry : style).insert(entry);
    }
    const auto layer = [&](Attributes paint) {
      paint.insert(geometry.begin(), geometry.end());
      return markup(element.node->tag, paint);
    };

    if (inherited.targetScale > 0) {
      // Cancels the enlargement, so outlines keep their width: at a scale of 2, a stroke of 8 is
      // written as 4 and appears as 8.
      const auto units = [&](float size) { return fmt::to_string(size / inherited.targetScale); };
      return markup("g", style,
                    layer({{"fill", "#fff"},
                           {"fill-opacity", ".6"},
                           {"stroke", "#b0457e"},
                           {"stroke-width", units(8)}}) +
                        layer({{"fill", "none"},
                               {"stroke", "#fff"},
                               {"stroke-width", units(4.5F)},
                               {"stroke-dasharray", units(9.5F)}}));
    }

    // The fill goes down without its outline, because a material painted later would cover the
    // inner half of the stroke.
    std::string layers = layer({{"stroke", "none"}});
    for (const std::string& material : words(inherited.light)) {
      // An unfilled shape ignores the materials it inherits, but still takes those named on
      // itself.
      if (inherited.fill == "none" && !element.node->attributes.contains("data-light")) break;
      const std::string paint = "url(#" + define(element, IdKind::Resource, material, false) + ")";
      layers += layer({{"fill", paint}, {"stroke", "none"}});
    }
    if (inherited.shaded) {
      // The outline is drawn in the fill's own colour and then half covered with a dark tone,
      // which gives a darker shade of whatever the fill is.
      layers += layer({{"fill", "none"}, {"stroke", inherited.fill}});
      layers += layer({{"fill", "none"}, {"stroke", "#3d0f45"}, {"stroke-opacity", ".5"}});
    } else {
      // This layer names no stroke, so it takes the one on the surrounding group, if there is one.
      layers += layer({{"fill", "none"}});
    }
    return markup("g", style, layers);
  }

  // The element's SVG attributes, with each reference pointing into this document's defs.
  Attributes resolved(Element element, bool clipping) {
    Attributes result;
    for (auto [name, value] : element.node->attributes) {
      if (name == "id" || kOurs.contains(name)) continue;
      if (name.starts_with("data-")) throw element.error("unknown attribute " + name);
      if (name == "href") {
        if (!value.starts_with('#')) throw element.error("href must be an #id, not " + value);
        // The kind follows the referring element: a <use> looks for a shape, while a gradient that
        // builds on another looks for a resource.
        value = "#" + define(element, kindOf(*element.node), value.substr(1), clipping);
      }
      const std::string opening = "url(#";
      // Handles several references in one value: "url(#glow) url(#soft)" can become "url(#d0)
      // url(#d1)". The search goes on from the inserted name, which holds no opening, so nothing
      // is replaced twice.
      for (size_t at = value.find(opening); at != value.npos; at = value.find(opening, at)) {
        at += opening.size();
        const size_t length = value.find(')', at) - at;
        value.replace(at, length,
                      define(element, IdKind::Resource, value.substr(at, length), false));
      }
      result[name] = value;
    }
    return result;
  }

  // Copies what `id` means at `from` into the defs, once, and gives its name there. An element
  // never means itself, so a drawing can be made from the shared part whose name it takes.
  std::string define(Element from, IdKind kind, const std::string& id, bool clipping) {
    for (const Element target : library_.lookUp(*from.sheet, kind, id)) {
      // Skips a candidate that is the referring element or encloses it, and tries the next scope's
      // meaning of the id.
      if (contains(*target.node, from.node)) continue;
      // A target still being written has led back to itself through its references. Copying it
      // again would never end.
      if (unfinished_.contains(target.node)) throw from.error("#" + id + " refers back to itself");

      // The key includes clipping because one shape may be needed twice: bare inside a clip path,
      // and with its layers elsewhere. The name is reserved before the target is written, so that
      // nested calls get other numbers, and the reference to it stays valid while they add entries
      // to the map.
      const auto [entry, isNew] =
          names_.try_emplace({target.node, clipping}, fmt::format("d{}", names_.size()));
      const std::string& name = entry->second;
      if (isNew) {
        unfinished_.insert(target.node);
        // A drawing from another sheet needs the defaults of that sheet's root, so it is wrapped
        // by inSheetStyle, and an outer group carries the name.
        const bool isBorrowedDrawing = !clipping && target.sheet != drawing_.sheet &&
                                       std::ranges::count(target.sheet->drawings, target.node) > 0;
        const std::string text = isBorrowedDrawing
                                     ? markup("g", {{"id", name}}, inSheetStyle(target))
                                     : write(target, {.clipping = clipping}, name);
        // Nested calls have appended their own definitions by now, so this one lands after those
        // it depends on.
        defs_ += text;
        unfinished_.erase(target.node);
      }
      return name;
    }
    throw from.error(
        fmt::format("unknown id #{} (in drawing #{})", id, drawing_.node->attribute("id")));
  }

  const Library& library_;
  Element drawing_;
  std::string defs_;
  std::map<std::pair<const XmlNode*, bool>, std::string> names_;
  std::set<const XmlNode*> unfinished_;
};

std::optional<Area> readArea(Element drawing, const std::string& name) {
  if (!drawing.node->attributes.contains(name)) return std::nullopt;
  std::istringstream stream(drawing.node->attribute(name));
  Area area;
  // Numbers are separated by white space alone, so "0,0,10,10" is refused.
  if (!(stream >> area.x >> area.y >> area.width >> area.height) || area.width <= 0 ||
      area.height <= 0) {
    throw drawing.error(name + " must be \"x y width height\"");
  }
  return area;
}

double readDetail(Element drawing) {
  if (!drawing.node->attributes.contains("data-detail")) return 1;
  const double detail = std::atof(drawing.node->attribute("data-detail").c_str());
  // Text that is no number reads as 0 and is refused. The negated test also catches NaN, which
  // fails both comparisons.
  if (!(detail > 0 && detail <= 8)) throw drawing.error("data-detail must be above 0, at most 8");
  return detail;
}

}  // namespace

Document compose(const Library& library, const XmlNode& drawing) {
  // source points into the library and the drawing, so both must outlive the returned document.
  const Element source{&library.sheet(), &drawing};
  return {source, Composer(library, source).content(), readArea(source, "data-box"),
          readArea(source, "data-crop"), readDetail(source)};
}

}  // namespace tv
