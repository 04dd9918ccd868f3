/*
 * Moves a held object with the finger and tells subscribers and hooks of each phase. The grip and
 * the resting place that onDrag() and onRelease() rely on are noted in onPress(), so it has to
 * come first.
 */
#include "interaction/drag_component.h"

#include <algorithm>

#include "engine/engine.h"

namespace tv {

int Event::subscribe(std::function<void()> subscriber) {
  subscribers_.emplace(++lastTicket_, std::move(subscriber));
  return lastTicket_;
}

void Event::raise() const {
  const auto subscribers = subscribers_;  // one of them may unsubscribe
  for (const auto& entry : subscribers) entry.second();
}

void DragComponent::onPress() {
  pos = object().position();
  offset = pos - engine().pointer.world();
  ActionDownEvent.raise();
  pressed();
}

void DragComponent::onDrag() {
  const Vec2 next = engine().pointer.world() + offset;
  object().setPosition({next.x, alongX() ? pos.y : next.y});
  ActionMoveEvent.raise();
  dragged();
}

void DragComponent::onRelease() {
  // Raised before the jump back, so subscribers still find the object where it was let go.
  ActionUpEvent.raise();
  object().setPosition(pos);
  released();
}

void DragSelection::dragged() {
  if (object().name() != "bg") return;
  object().setLocalPosition({std::clamp(object().localPosition().x, -2.49F, 2.49F), 1.06});
}

void endDrag(const Named& object) {
  while (auto* drag = object.get<DragComponent>()) drag->remove();
  object.removeCollider();
}

}  // namespace tv
