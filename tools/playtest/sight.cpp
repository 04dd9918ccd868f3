/*
 * Answers questions about the current scene: which object a path means, whether it shows, and
 * whether a gesture on it could begin. openingFor() brings these together. It finds the object,
 * picks the point to press, and runs checks that each return the reason for a refusal as text,
 * where an empty string means no obstacle. The first obstacle found is the one reported, so the
 * order of the checks decides what a failed walkthrough says.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "interaction/hints.h"
#include "playtest/drawing.h"

namespace tv::sight {
namespace {

constexpr float kBannerHeight = 0.8F;
constexpr float kSmallestSide = 0.9F;
constexpr float kFaintest = 0.05F;

// The strip of kBannerHeight along the min.y side of the view does not count as on screen.
bool onScreen(Vec2 point) {
  Rect clear = engine().camera.view();
  clear.min.y += kBannerHeight;
  return clear.contains(point);
}

std::string offScreen(const std::string& what, Vec2 point) {
  return fmt::format("{} is off screen or under the banner, at {:.2f},{:.2f}", what, point.x,
                     point.y);
}

// A thing may have no sprite of its own and be drawn by its children, at any depth.
bool visibleInPart(const Object& object) {
  return visible(object) || std::ranges::any_of(object.children(), visibleInPart);
}

std::string absence(const std::string& path) {
  const bool exists = !engine().scene.named(path.substr(path.rfind('/') + 1)).empty();
  return fmt::format(
      exists ? fmt::runtime("\"{}\" is not active") : fmt::runtime("there is no object \"{}\""),
      path);
}

std::string whyNotLive(const Node& node) {
  if (node.button && !node.button->enabled) return "its button is disabled";
  if (node.collider && !node.collider->enabled) return "its collider is disabled";
  return "it has no drag and no button";
}

// A child presses the middle of a thing, or its pivot, where the hint's hand is.
Vec2 pressPoint(const Object& object) {
  const Vec2 middle = pointOn(object);
  const Vec2 pivot = object.position();
  const auto reaches = [&](Vec2 point) {
    return onScreen(point) && Pointer::pick(point) == object;
  };
  return !reaches(middle) && reaches(pivot) ? pivot : middle;
}

std::string obstacleToPress(const Gesture& gesture, const Object& object, Vec2 press) {
  const Node& node = object.node();
  if (!onScreen(press)) return offScreen("it", press);

  if (!gesture.standIn.empty()) {
    const Object standIn = lookUp(gesture.standIn);
    if (!visible(standIn) || !standIn.bounds().contains(press)) {
      return fmt::format("\"{}\" is not visible over it", gesture.standIn);
    }
  } else if (!visibleInPart(object)) {
    return "it is invisible";
  }

  // The box is in the node's own units, so each side is scaled by the length of its world axis: a
  // 1 x 2 box at half scale measures 0.5 x 1 and is too small.
  const Affine world = node.world();
  const Vec2 size = node.collider->box.size() * Vec2{lengthOf(world.xAxis), lengthOf(world.yAxis)};
  // The margin agrees with the two decimals of the message: 0.896 would print as 0.90 and passes,
  // 0.89 fails.
  if (!gesture.small && std::min(size.x, size.y) < kSmallestSide - 0.005F) {
    return fmt::format("it is too small to touch: {:.2f} x {:.2f}", size.x, size.y);
  }

  const Object picked = Pointer::pick(press);
  if (picked == object) return {};
  return picked ? fmt::format("it is covered by \"{}\"", picked.name()) : "a press picks nothing";
}

std::string obstacleAtPlaces(const Gesture& gesture) {
  for (const Place& place : gesture.places) {
    // A first target that is missing stops the gesture. A later one that is missing is passed
    // over, but if it is there it must be on screen.
    const auto point = locate(place);
    // A tool's later targets may only come once it has served the first.
    if (!point && &place == &gesture.places.front()) return absence(place.object);
    if (point && !onScreen(*point)) return offScreen("the target " + place.object, *point);
  }
  return {};
}

// A destination may be drawn only once the thing is grabbed, as an outline that shows where it
// goes; but a point is never drawn.
std::string obstacleToAims(const Gesture& gesture) {
  for (std::size_t place = 0; place < gesture.places.size(); ++place) {
    std::string obstacle = obstacleToAim(gesture, place);
    if (!obstacle.empty()) return obstacle;
    const auto aim = aimFor(gesture, place);
    if (aim && !onScreen(*aim)) {
      return offScreen(fmt::format("the drawing of the place {}", place + 1), *aim);
    }
  }
  return {};
}

// A node under a persistent parent stays with it, so the whole chain of parents is searched.
bool outlivesScene(const Node& node) {
  return node.persistent || (node.parent && outlivesScene(*node.parent));
}

}  // namespace

// Matches from the right, and the ancestors need not be direct parents: "A/C" fits a C inside a B
// inside an A. If one ancestor with the right name does not fit the rest of the path, the search
// goes on above it.
bool isCalled(const Node& node, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return node.name == path;
  if (node.name != path.substr(slash + 1)) return false;
  for (const Node* above = node.parent; above; above = above->parent) {
    if (isCalled(*above, path.substr(0, slash))) return true;
  }
  return false;
}

Object lookUp(const std::string& path) {
  // Live counts 2 and visible 1, so a live but invisible object (2) beats one that is only visible
  // (1), and one that is both (3) beats either. On a tie the earlier one stays, because only a
  // higher rank replaces it.
  const auto rank = [](const Object& object) { return 2 * live(object) + visible(object); };
  Object best;
  for (Node* node : engine().scene.named(path.substr(path.rfind('/') + 1))) {
    if (!node->active || !isCalled(*node, path)) continue;
    const Object object(node->shared_from_this());
    if (!best || rank(object) > rank(best)) best = object;
  }
  return best;
}

std::optional<Vec2> locate(const Place& place) {
  // Without an object the offset is itself the point in the world.
  if (place.object.empty()) return place.offset;
  const Object object = lookUp(place.object);
  if (!object) return std::nullopt;
  return object.position() + place.offset;
}

// Looks at the object's own sprite only, not at its children. It need not be wholly in view: an
// overlap is enough.
bool visible(const Object& object) {
  if (!object || !object.active()) return false;
  const auto& renderer = object.node().renderer;
  return renderer && renderer->sprite && renderer->shown && renderer->color.a > kFaintest &&
         !object.node().world().collapsed() && engine().camera.view().overlaps(object.bounds());
}

bool live(const Object& object) { return object && Pointer::live(object.node()); }

bool holds(const Gesture::Until& until) {
  const Object object = lookUp(until.object);
  if (until.sign == Gesture::Sign::Live) return live(object);
  // Any sign but Live and Shown holds while the object is not visible, which includes an object
  // that does not exist.
  return visible(object) == (until.sign == Gesture::Sign::Shown);
}

std::vector<Object> liveObjects() {
  std::vector<Object> objects;
  engine().scene.forEachActive([&](Node& node) {
    if (Pointer::live(node)) objects.emplace_back(node.shared_from_this());
  });
  return objects;
}

// `across` is applied in the collider's own space, before the world transform, so it follows the
// object's turn and scale. The object must have a collider.
Vec2 pointOn(const Object& object, Vec2 across) {
  const Rect& box = object.node().collider->box;
  return object.node().world()(box.centre() + box.size() * across);
}

Opening openingFor(const Gesture& gesture, bool byEye) {
  if (!gesture.when.empty() && !visible(lookUp(gesture.when))) {
    return {lookUp(gesture.when) ? fmt::format("\"{}\" is not visible", gesture.when)
                                 : absence(gesture.when)};
  }
  if (gesture.kind == Gesture::Kind::Swipe) {
    // A swipe has no object, only places, and needs at least one. The fallback point is never
    // pressed, since a missing first place is already an obstacle.
    return {obstacleAtPlaces(gesture), {}, locate(gesture.places.front()).value_or(Vec2{0, 0})};
  }

  const Object object = lookUp(gesture.name);
  if (!object) return {absence(gesture.name)};
  if (!live(object)) return {whyNotLive(object.node())};
  if (gesture.carries() && !object.get<DragHandler>()) return {"it has no drag"};
  if (!gesture.carries() && !(object.node().button && object.node().button->enabled)) {
    return {"it has no enabled button"};
  }
  if (!byEye) {
    const Vec2 press = pressPoint(object);
    const std::string obstacle = obstacleToPress(gesture, object, press);
    return {obstacle.empty() ? obstacleAtPlaces(gesture) : obstacle, object, press,
            object.position()};
  }

  const Object seen = gesture.standIn.empty() ? object : lookUp(gesture.standIn);
  const auto drawing = drawingOf(seen);
  if (!drawing) {
    return {gesture.standIn.empty() ? "nothing of it is drawn"
                                    : fmt::format("nothing of \"{}\" is drawn", gesture.standIn)};
  }
  const Vec2 press = drawing->centre();
  std::string obstacle = obstacleToPress(gesture, object, press);
  if (!obstacle.empty()) {
    obstacle =
        fmt::format("at the middle of its drawing, {:.2f},{:.2f}: {}", press.x, press.y, obstacle);
  }
  if (obstacle.empty()) obstacle = obstacleAtPlaces(gesture);
  if (obstacle.empty()) obstacle = obstacleToAims(gesture);
  return {obstacle, object, press, gesture.tip ? object.position() : press};
}

std::string misleadingHint(const std::vector<std::string>& excused) {
  for (const auto& component : engine().scene.components()) {
    const auto* hint = dynamic_cast<const HintIndicator*>(component.get());
    if (!hint || !visible(hint->object()) || !hint->subject()) continue;
    const std::string& name = hint->object().name();
    // Arrows only point; and an invisible collider may lie over the subject in its place.
    if (!hint->isHand() || live(hint->subject()) || Pointer::pick(hint->subject().position()) ||
        std::ranges::count(excused, name) > 0) {
      continue;
    }
    return fmt::format("the hint \"{}\" shows on \"{}\", which takes no press", name,
                       hint->subject().name());
  }
  return {};
}

std::string loopingEffect() {
  std::string name;
  engine().scene.forEachActive([&](const Node& node) {
    // Sounds on nodes that outlive the scene may go on looping, so they are not reported.
    if (node.audio && node.audio->loop && node.audio->playing() && !outlivesScene(node)) {
      name = node.name;
    }
  });
  return name;
}

}  // namespace tv::sight
