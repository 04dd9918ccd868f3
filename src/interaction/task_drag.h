#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>

#include "interaction/drag_component.h"

namespace tv {

// Where a dragged object's pivot must be: inside the bounds of a named sprite, looked up anew at
// each test, or inside a fixed rectangle of the world. Strict on all four sides.
class DropTarget {
 public:
  DropTarget() = default;  // never reached
  // NOLINTBEGIN(google-explicit-constructor)
  DropTarget(const char* sprite) : area_(sprite) {}
  DropTarget(std::string sprite) : area_(std::move(sprite)) {}
  DropTarget(Rect area) : area_(area) {}
  // NOLINTEND(google-explicit-constructor)

  bool holds(const Object& object) const;

 private:
  std::variant<Rect, std::string> area_;
};

// Part of a drag rule: nothing, or a function that may take the dragged object.
class DragAction {
 public:
  DragAction() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  template <std::invocable<const Object&> Function>
  DragAction(Function function) : run_(std::move(function)) {}
  template <std::invocable<> Function>
  DragAction(Function function) : run_([function](const Object& /*dragged*/) { function(); }) {}
  // NOLINTEND(google-explicit-constructor)

  void operator()(const Object& dragged) const {
    if (run_) run_(dragged);
  }

 private:
  std::function<void(const Object&)> run_;
};

// What one object does while it is dragged.
struct DragRule {
  DragAction press;
  DragAction drag;     // every step: after the move, before the test
  DropTarget target;   // reaching it ends the drag at once
  DragAction drop;     // its drag component and collider are gone by now
  DragAction release;  // let go anywhere else: it has jumped back by now
  bool alongX = false;
};

// The rule, for a tool that is drawn at another order while it is held.
DragRule raisedWhileHeld(DragRule rule, int restingOrder, int heldOrder);

// The scene's one owner of task state. It holds the drag rules too, so that each task can write
// them beside its sequences.
class TaskController : public Component {
 public:
  // Null if that class has no rule for that object.
  const DragRule* dragRule(std::type_index dragClass, const std::string& objectName) const;

 protected:
  template <class DragClass>
  void rule(const std::string& objectName, DragRule dragRule) {
    rules_[{typeid(DragClass), objectName}] = std::move(dragRule);
  }

 private:
  std::map<std::pair<std::type_index, std::string>, DragRule> rules_;
};

// Base of a level's drag classes: runs the controller's rule for its class and its object's name.
class TaskDrag : public DragComponent {
 private:
  void pressed() override;
  void dragged() override;
  void released() override;
  bool alongX() const override { return rule().alongX; }

  const DragRule& rule() const;
};

// One end of a tool's track: past `beyond` it is put back at `backTo` (world x).
struct TrackEnd {
  float beyond;
  float backTo;
};
void keepOnTrack(const Object& tool, TrackEnd left, TrackEnd right);

// Makes `item` a child of `box` as if the box stood at its resting scale, so that an item that
// arrives while the box is squashed comes out right when the box recovers.
void packInto(const Named& item, const Named& box, Vec2 restingScale = {1, 1});

}  // namespace tv
