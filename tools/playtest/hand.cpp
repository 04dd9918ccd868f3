/*
 * Plays the part of a finger: gestures become queued pointer events, and each step then lets a
 * tick of the game pass. Every tick goes through tick(), which reports faults, ended drags and the
 * end of the tick to the callbacks, and closes an advertisement that has paused the game. A
 * caller's press can therefore be lifted during any tick, so down() has to be asked again after
 * each one.
 */
#include "playtest/hand.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/ticks.h"
#include "playtest/sight.h"

namespace tv {
namespace {

constexpr double kLongestAdvertisement = 30;

bool hasButton(const Object& object, Button::Kind kind) {
  if (!object) return false;
  const auto& button = object.node().button;
  return button && button->enabled && button->kind == kind;
}

}  // namespace

Vec2 Hand::onGlass(Vec2 point) {
  const Vec2 reach = engine().camera.halfView() - 0.01F;
  return glm::clamp(point, -reach, reach);
}

Object Hand::under(Vec2 point) {
  const Camera& camera = engine().camera;
  return Pointer::pick(camera.toWorld(camera.toScreen(onGlass(point))));
}

void Hand::tick() {
  advance();
  if (!engine().steps.faults().empty()) throw PlayFailure(engine().steps.faults().front());
  noticeEndedDrags();
  onTick();
  if (engine().paused() && !closingAdvertisement_) closeAdvertisement();
}

void Hand::wait(double seconds) {
  for (long i = ticksFor(seconds); i > 0; --i) tick();
}

void Hand::press(Vec2 point) {
  send(PointerEvent::Kind::Down, point);
  down_ = true;
  // Looked up before the tick, while the object is still there to be found; the tap may remove it.
  pressed_ = under(point);
  if (hasButton(pressed_, Button::Kind::Tap)) onDeed({Deed::Kind::Tapped, pressed_});
  if (auto* drag = pressed_ ? pressed_.get<DragHandler>() : nullptr) {
    const auto component = drag->shared_from_this();
    if (std::ranges::count(touchedDrags_, component) == 0) touchedDrags_.push_back(component);
  }
  tick();
}

void Hand::moveTo(Vec2 point) {
  if (down_) send(PointerEvent::Kind::Move, point);
  tick();
}

void Hand::release() {
  if (!down_) return;
  send(PointerEvent::Kind::Up, at_);
  // Cleared before the tick, so that an advertisement closed within it does not lift the finger a
  // second time.
  down_ = false;
  if (hasButton(pressed_, Button::Kind::Interface) && Pointer::pick(at_) == pressed_) {
    onDeed({Deed::Kind::Clicked, pressed_});
  }
  tick();
}

bool Hand::approach(Vec2 point, float speed) {
  const Vec2 way = onGlass(point) - at_;
  const float stride = speed * kTickSeconds;
  // Also true when there is no way left to go, which keeps the division below from dividing by
  // zero.
  const bool arrives = lengthOf(way) <= stride;
  moveTo(arrives ? point : at_ + way * (stride / lengthOf(way)));
  return arrives;
}

void Hand::tap(Vec2 point) {
  press(point);
  wait(0.05);
  release();
}

void Hand::secondFinger(PointerEvent::Kind kind, Vec2 point) {
  engine().pointer.queue({kind, engine().camera.toScreen(onGlass(point)), 1});
}

void Hand::send(PointerEvent::Kind kind, Vec2 point) {
  at_ = onGlass(point);
  engine().pointer.queue({kind, engine().camera.toScreen(at_)});
}

void Hand::noticeEndedDrags() {
  std::erase_if(touchedDrags_, [this](const std::shared_ptr<Component>& drag) {
    const Object& object = drag->object();
    if (object && !drag->removed() && object.active()) return false;
    // An object that is gone cannot be named in a deed, so its drag is dropped without a report.
    if (object) onDeed({Deed::Kind::DragEnded, object});
    return true;
  });
}

void Hand::closeAdvertisement() {
  if (engine().scene.named("AdClose").empty()) return;
  // The release and taps below tick too; without this flag those ticks would start closing the
  // same advertisement again.
  closingAdvertisement_ = true;
  // Forgotten first, so that lifting the finger here is not reported as a click.
  pressed_ = {};
  release();
  onAdvertisement();
  const Gesture close{.name = "AdClose"};
  // Counts rounds, not ticks: a round with a tap in it lasts longer than one tick.
  for (long left = ticksFor(kLongestAdvertisement); engine().paused(); --left) {
    const sight::Opening opening = sight::openingFor(close);
    if (left == 0) throw PlayFailure("the advertisement cannot be closed: " + opening.obstacle);
    if (opening) tap(opening.press);
    tick();
  }
  closingAdvertisement_ = false;
  ++advertisementsClosed_;
}

}  // namespace tv
