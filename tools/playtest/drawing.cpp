/*
 * Works out where an object can be seen on screen, so that a gesture can be aimed at its drawing
 * and not just at its position. A gesture's place gives a name, the name an object, and the object
 * a box around the ink of its visible sprites and those of its children. The aim is the centre of
 * that box. Where there is no name or nothing is drawn, the text functions explain what is
 * missing.
 */
#include "playtest/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <map>

#include "engine/engine.h"
#include "engine/node.h"
#include "interaction/hints.h"
#include "platform/image.h"
#include "playtest/sight.h"

namespace tv::sight {
namespace {

// Fainter pixels are shadows, glows and soft edges, which the eye does not take for the thing.
constexpr double kInkShare = 0.4;

std::string pointText(Vec2 point) { return fmt::format("{:.2f},{:.2f}", point.x, point.y); }

std::string rectText(const Rect& rect) {
  return fmt::format("{} to {}", pointText(rect.min), pointText(rect.max));
}

Rect united(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// The box around a picture's ink, in world units around the sprite's pivot.
std::optional<Rect> findInk(const Sprite& sprite) {
  const Image image = Image::loadPng(sprite.file);
  const auto alphaAt = [&](int x, int y) { return image.row(y)[x] >> 24U; };
  const Pixels size = image.size();
  // The threshold is relative to the strongest pixel, so a picture that is faint throughout still
  // has ink. With a strongest alpha of 128, pixels from 52 up count.
  std::uint32_t strongest = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) strongest = std::max(strongest, alphaAt(x, y));
  }
  if (strongest == 0) return std::nullopt;

  const auto least = static_cast<std::uint32_t>(std::ceil(strongest * kInkShare));
  // Both corners start outside the picture on the wrong side, so the first inked pixel sets them.
  // There is at least one, as the threshold does not exceed the strongest alpha.
  Pixels first = size;
  Pixels last{-1, -1};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (alphaAt(x, y) < least) continue;
      first = glm::min(first, Pixels{x, y});
      last = glm::max(last, Pixels{x, y});
    }
  }
  // Rows run from the top; the world's y grows upwards.
  const Rect& picture = sprite.picture;
  const Vec2 unit = picture.size() / Vec2(size);
  // The + 1 takes in the far edge of the last pixel. If 100 rows cover y from -1 to 1, ink in rows
  // 10 to 49 spans 1 - 50 * 0.02 = 0 to 1 - 10 * 0.02 = 0.8.
  return Rect::spanning(picture.min.x + static_cast<float>(first.x) * unit.x,
                        picture.min.x + static_cast<float>(last.x + 1) * unit.x,
                        picture.max.y - static_cast<float>(last.y + 1) * unit.y,
                        picture.max.y - static_cast<float>(first.y) * unit.y);
}

// Decoding and scanning a picture is slow, so the result is kept by file, including the finding
// that there is no ink. References into the map stay valid when more is added.
const std::optional<Rect>& inkOf(const Sprite& sprite) {
  static std::map<std::string, std::optional<Rect>> known;
  auto found = known.find(sprite.file);
  if (found == known.end()) found = known.emplace(sprite.file, findInk(sprite)).first;
  return found->second;
}

// Only the part left of its fill shows, and a flipped sprite is mirrored about its pivot.
std::optional<Rect> drawnPart(const Node& node) {
  // The node must have a renderer with a sprite; gather asks for visible objects only.
  const SpriteRenderer& renderer = *node.renderer;
  std::optional<Rect> ink = inkOf(*renderer.sprite);
  if (!ink) return std::nullopt;
  const Rect& picture = renderer.sprite->picture;
  // The fill cuts from the right, before any mirroring: a picture from -1 to 1 with a fill of 0.25
  // ends at -0.5. If the ink starts beyond that, nothing shows.
  ink->max.x = std::min(ink->max.x, picture.min.x + picture.size().x * renderer.fill);
  if (ink->max.x <= ink->min.x) return std::nullopt;
  if (renderer.flipX) *ink = Rect::spanning(-ink->max.x, -ink->min.x, ink->min.y, ink->max.y);
  return node.world().boxAround(*ink);
}

// Hints are left out with all their children, since they are not part of the thing itself. An
// object that is not visible adds nothing, but its active children are still searched.
void gather(const Object& object, std::optional<Rect>& drawing) {
  if (object.get<HintIndicator>()) return;
  if (visible(object)) {
    if (const auto part = drawnPart(object.node())) {
      drawing = drawing ? united(*drawing, *part) : *part;
    }
  }
  for (const Object& child : object.children()) {
    if (child.active()) gather(child, drawing);
  }
}

// Looks at the ancestors at any depth, but not at the node itself.
bool below(const Node& node, const std::string& path) {
  for (const Node* above = node.parent; above; above = above->parent) {
    if (isCalled(*above, path)) return true;
  }
  return false;
}

// An object without a name goes by its drawing's id: "jarBack" for "level1/soak/jarBack". A
// visible one is taken before one that is not.
Object lookUpDrawn(const std::string& path) {
  if (Object named = lookUp(path)) return named;
  const std::size_t slash = path.rfind('/');
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the id.
  const std::string id = path.substr(slash + 1);
  Object found;
  engine().scene.forEachActive([&](Node& node) {
    if (!node.name.empty() || !node.renderer || !node.renderer->sprite) return;
    const std::string& sprite = node.renderer->sprite->name;
    if (sprite.substr(sprite.rfind('/') + 1) != id) return;
    // For "level1/soak/jarBack" the sprite's id must be "jarBack" and some ancestor must be called
    // "level1/soak".
    if (slash != std::string::npos && !below(node, path.substr(0, slash))) return;
    const Object object(node.shared_from_this());
    if (!found || (visible(object) && !visible(found))) found = object;
  });
  return found;
}

// If `over` is given it replaces the names of all the places, so it needs an entry for each. The
// result is empty for a place that is a bare point.
std::string nameOf(const Gesture& gesture, std::size_t place) {
  return gesture.over.empty() ? gesture.places[place].object : gesture.over[place];
}

}  // namespace

// Gives nothing for an empty object as well as for one of which nothing is drawn.
std::optional<Rect> drawingOf(const Object& object) {
  std::optional<Rect> drawing;
  if (object) gather(object, drawing);
  return drawing;
}

Object destinationOf(const Gesture& gesture, std::size_t place) {
  const std::string name = nameOf(gesture, place);
  return name.empty() ? Object() : lookUpDrawn(name);
}

std::optional<Vec2> aimFor(const Gesture& gesture, std::size_t place) {
  const auto drawing = drawingOf(destinationOf(gesture, place));
  if (!drawing) return std::nullopt;
  return drawing->centre();
}

// An empty text means that there is a name to aim by. Whether anything is drawn under that name is
// not checked here; aimFor finds that out.
std::string obstacleToAim(const Gesture& gesture, std::size_t place) {
  if (!nameOf(gesture, place).empty()) return {};
  return fmt::format("the place {} is a point, not a drawing: name what shows it with `over`",
                     pointText(gesture.places[place].offset));
}

std::string describeAim(const Gesture& gesture, std::size_t place) {
  const Place& target = gesture.places[place];
  // Found by name alone, so a target known just by its drawing's id is described by its offset.
  const Object object = target.object.empty() ? Object() : lookUp(target.object);
  std::string text =
      !object ? fmt::format("the place {}", pointText(target.offset))
      : object.node().renderer
          ? fmt::format("\"{}\" spans {}", target.object, rectText(object.bounds()))
          : fmt::format("\"{}\" stands at {}", target.object, pointText(object.position()));
  const Object destination = destinationOf(gesture, place);
  const auto drawing = drawingOf(destination);
  if (!drawing) {
    return text + (gesture.over.empty()
                       ? ", and nothing of it is drawn: name what shows it with `over`"
                       : fmt::format(", and nothing of \"{}\" is drawn", nameOf(gesture, place)));
  }
  // Reads like: "jar" spans 0.00,0.00 to 1.00,2.00, and it is drawn over 0.20,0.00 to 0.80,1.00,
  // about 0.50,0.50. If `over` names something else, that name stands in place of "and it".
  const std::string drawn = nameOf(gesture, place);
  return text + fmt::format(", {} is drawn over {}, about {}",
                            drawn == target.object ? "and it" : fmt::format("\"{}\"", drawn),
                            rectText(*drawing), pointText(drawing->centre()));
}

}  // namespace tv::sight
