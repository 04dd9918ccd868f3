/*
 * Starts the tweens that an object offers, all through one template that takes a getter and a
 * setter for the property. The getter is called once at the start to make a missing part fault
 * early, and again when the engine asks for a pose, which fixes the starting value. The pose then
 * mixes from there to the target for each t it is given. Plain node fields are written by
 * reference, the others through the handle or the node.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/object.h"

namespace tv {
namespace {

using tv::mix;

float mix(float from, float to, float t) { return std::lerp(from, to, t); }

Turn mix(Turn from, Turn to, float t) {
  const auto shortest = [t](float a, float b) {
    // Moves the start by whole turns until it lies within 180 degrees of the target, and ends on
    // the target exactly. From 350 to 10, the remainder of -340 is 20, so the angle runs from -10
    // to 10. From 0 to 360 nothing turns.
    return std::lerp(b - std::remainder(b - a, 360.F), b, t);
  };
  return {shortest(from.x, to.x), shortest(from.y, to.y), shortest(from.z, to.z)};
}

std::string describe(float value) { return fmt::format("{}", value); }
std::string describe(Vec2 value) { return fmt::format("({}, {})", value.x, value.y); }
std::string describe(Turn value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }

template <class Value, class Get, class Set>
Tween tween(const Object& object, const char* property, Value to, TweenTiming timing, Get get,
            Set set) {
  if (tracing()) {
    trace("tween", object.name(),
          fmt::format("{} {} in {} s, {}", property, describe(to), timing.seconds,
                      nameOf(timing.ease)));
  }
  get();  // an object that lacks the property faults here, in the step that asked
  // The outer function reads the start value when it is called, so changes made to the property
  // before then are taken into account.
  return engine().tweens.start(object.node().shared_from_this(), timing, [=]() -> TweenPose {
    return [=, from = get()](float t) { set(mix(from, to, t)); };
  });
}

// For a value that lies in the object's node, which the tween keeps alive.
template <class Value>
Tween tween(const Object& object, const char* property, Value to, TweenTiming timing,
            Value& field) {
  return tween(
      object, property, to, timing, [&field] { return field; },
      [&field](Value value) { field = value; });
}

}  // namespace

Tween Object::moveLocal(Vec2 to, float seconds, Ease ease, float delay) const {
  return tween(*this, "moveLocal", to, {seconds, ease, delay}, node().position);
}

Tween Object::moveLocalX(float to, float seconds, Ease ease, float delay) const {
  return tween(*this, "moveLocalX", to, {seconds, ease, delay}, node().position.x);
}

Tween Object::moveLocalY(float to, float seconds, Ease ease, float delay) const {
  return tween(*this, "moveLocalY", to, {seconds, ease, delay}, node().position.y);
}

Tween Object::move(Vec2 to, float seconds, Ease ease, float delay) const {
  // World coordinates are converted through the parent's current transform at each step, so the
  // path holds in the world even if the parent moves.
  return tween(
      *this, "move", to, {seconds, ease, delay}, [self = *this] { return self.position(); },
      [self = *this](Vec2 value) { self.setPosition(value); });
}

Tween Object::moveX(float to, float seconds, Ease ease) const {
  return tween(
      *this, "moveX", to, {seconds, ease}, [self = *this] { return self.position().x; },
      [self = *this](float x) {
        // Takes the present y each time, leaving other movement in y alone.
        self.setPosition({x, self.position().y});
      });
}

Tween Object::rotate(float to, float seconds, Ease ease) const {
  // The zeros are targets too: any tilt about x or y is brought back to flat.
  return rotate(Turn{0, 0, to}, seconds, ease);
}

Tween Object::rotate(Turn to, float seconds, Ease ease) const {
  Node* own = &node();
  return tween(
      *this, "rotate", to, {seconds, ease},
      [own] {
        return Turn{own->tilt.x, own->tilt.y, own->angle};
      },
      [own](Turn turn) {
        own->tilt = {turn.x, turn.y};
        own->angle = turn.z;
      });
}

Tween Object::scaleTo(Vec2 to, float seconds, Ease ease, float delay) const {
  return tween(*this, "scale", to, {seconds, ease, delay}, node().scale);
}

Tween Object::scaleX(float to, float seconds, Ease ease) const {
  return tween(*this, "scaleX", to, {seconds, ease}, node().scale.x);
}

Tween Object::scaleY(float to, float seconds, Ease ease) const {
  return tween(*this, "scaleY", to, {seconds, ease}, node().scale.y);
}

Tween Object::fade(float to, float seconds, Ease ease) const {
  // The getter faults without a renderer, which the setter then uses unchecked. Writing only the
  // alpha keeps the tint, which setAlpha would turn white.
  return tween(
      *this, "fade", to, {seconds, ease}, [self = *this] { return self.alpha(); },
      [own = &node()](float value) { own->renderer->color.a = value; });
}

Tween Object::fillTo(float to, float seconds, Ease ease) const {
  // Going through setFill holds any value beyond the ends within 0..1.
  return tween(
      *this, "fill", to, {seconds, ease}, [self = *this] { return self.fill(); },
      [self = *this](float value) { self.setFill(value); });
}

}  // namespace tv
