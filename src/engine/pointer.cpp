/*
 * Plays the queued pointer events once a tick, following one finger from press to release. A press
 * picks the topmost object under the point, hands it to a drag component if there is one, and then
 * fires a tap button at once or remembers an interface button. Release ends the drag and fires the
 * remembered button if the finger is still over it. Handlers run as named steps of the engine and
 * may change the scene, so held objects are checked again before use.
 */
#include "engine/pointer.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace tv {
namespace {

// How long a tap button looks pressed.
constexpr long kTapDipTicks = 5;

std::shared_ptr<DragHandler> dragHandlerOf(const Node& node) {
  for (const auto& component : node.components) {
    if (component->removed()) continue;
    if (auto handler = std::dynamic_pointer_cast<DragHandler>(component)) return handler;
  }
  return nullptr;
}

void fire(const Button& button) {
  // Copies, because the handler may rebind its own button.
  const std::string name = button.handlerName;
  const std::function<void()> handler = button.handler;
  if (!handler) return;
  trace("handler", name);
  engine().steps.run(name, handler);
}

void runDragStep(DragHandler& drag, void (DragHandler::*event)()) {
  engine().steps.run(drag.object().name(), [&] { (drag.*event)(); });
}

void tracePointer(const char* what, Vec2 screen) {
  if (tracing()) trace("pointer", what, fmt::format("{:.0f} {:.0f}", screen.x, screen.y));
}

}  // namespace

Vec2 Pointer::world() const { return engine().camera.toWorld(screen_); }

Object Pointer::dragged() const {
  return drag_ && !drag_->removed() && drag_->object().active() ? drag_->object() : Object();
}

bool Pointer::live(const Node& node) {
  return node.active && node.collider && node.collider->enabled &&
         ((node.button && node.button->enabled) || dragHandlerOf(node));
}

Object Pointer::pick(Vec2 point) {
  if (!engine().camera.view().contains(point)) return {};
  Node* top = nullptr;
  engine().scene.forEachActive([&](Node& node) {
    // A blocker can be picked with nothing to press on it, which shields whatever lies beneath.
    if (!(node.blocksPresses || live(node)) || !node.collider) return;
    // Only a lower order loses, so among equals the one visited last wins.
    if ((engine().paused() && !node.unpaused) || (top && node.order < top->order)) return;
    const Affine world = node.world();
    // The point is taken into the node's own space, so a rotated collider is tested by its true
    // shape.
    if (!world.collapsed() && node.collider->box.contains(world.inverse()(point))) top = &node;
  });
  return top ? Object(top->shared_from_this()) : Object();
}

void Pointer::dispatch() {
  wentDown_.reset();
  wentUp_.reset();
  // Lets go of a drag whose component was removed or whose object went inactive since the last
  // tick.
  if (!dragged()) drag_.reset();

  using Kind = PointerEvent::Kind;
  // The queue is emptied before any handler runs, so events queued meanwhile wait for the next
  // dispatch.
  for (const PointerEvent& event : std::exchange(queued_, {})) {
    if (event.kind == Kind::Lost) {
      cancel();
    } else if (event.kind == Kind::Down && !finger_) {
      // Other fingers are ignored until this one lifts or is lost.
      finger_ = event.finger;
      screen_ = event.screen;
      press();
    } else if (event.kind == Kind::Move && finger_ == event.finger) {
      screen_ = event.screen;
      tracePointer("move", screen_);
    } else if (event.kind == Kind::Up && finger_ == event.finger) {
      screen_ = event.screen;
      wentUp_ = screen_;
      release(true);
    }
  }

  if (pressedButton_) pressedButton_.node().button->pressedUntil = engine().now();
  // The tick of a press gets onPress without an onDrag.
  if (!wentDown_ && dragged()) runDragStep(*drag_, &DragHandler::onDrag);
}

void Pointer::cancel() {
  if (finger_) release(false);
}

void Pointer::press() {
  tracePointer("down", screen_);
  wentDown_ = screen_;
  const Object target = pick(world());
  if (!target) return;

  Node& node = target.node();
  drag_ = dragHandlerOf(node);
  if (drag_) runDragStep(*drag_, &DragHandler::onPress);
  // Checked after onPress, which may have disabled the button.
  if (!node.button || !node.button->enabled) return;
  if (node.button->kind == Button::Kind::Tap) {
    node.button->pressedUntil = engine().now() + kTapDipTicks;
    fire(*node.button);
  } else {
    selected_ = pressedButton_ = target;
  }
}

void Pointer::release(bool mayClick) {
  tracePointer("up", screen_);
  finger_.reset();
  // Read before the exchange empties drag_, since dragged() depends on it. By the time onRelease
  // runs, the pointer no longer holds anything.
  const bool dragging = static_cast<bool>(dragged());
  const auto drag = std::exchange(drag_, nullptr);
  if (dragging) runDragStep(*drag, &DragHandler::onRelease);

  const Object button = std::exchange(pressedButton_, {});
  // Sliding off the button before lifting gives no click, nor does a cancelled press.
  if (mayClick && button && pick(world()) == button) fire(*button.node().button);
}

}  // namespace tv
