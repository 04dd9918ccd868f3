#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/devices.h"

namespace tv {

// Turns the first finger's events into presses, drag steps, releases and clicks.
class Pointer {
 public:
  // Takes effect in the next tick.
  void queue(const PointerEvent& event) { queued_.push_back(event); }
  void dispatch();
  // Lets go of whatever is held, without a click.
  void cancel();

  Vec2 screen() const { return screen_; }
  Vec2 world() const;
  bool held() const { return finger_.has_value(); }
  // Where it went down or up in this tick, if it did.
  const std::optional<Vec2>& wentDown() const { return wentDown_; }
  const std::optional<Vec2>& wentUp() const { return wentUp_; }
  // The user-interface button that was pressed last.
  const Object& selected() const { return selected_; }
  // The object whose drag component holds the pointer; empty if none does.
  Object dragged() const;

  // What a press at a world point would reach; empty if nothing.
  static Object pick(Vec2 point);
  // Whether it has an enabled collider, and a drag component or an enabled button.
  static bool live(const Node& node);

 private:
  void press();
  void release(bool mayClick);

  std::vector<PointerEvent> queued_;
  std::optional<long> finger_;
  Vec2 screen_{0, 0};
  std::optional<Vec2> wentDown_;
  std::optional<Vec2> wentUp_;
  std::shared_ptr<DragHandler> drag_;
  Object pressedButton_;
  Object selected_;
};

}  // namespace tv
