/*
 * Runs drags by rules kept in the scene's TaskController. A TaskDrag looks its rule up at each
 * event, by its own runtime class and its object's name, and falls back on an empty rule when
 * there is none. A scene without a controller is a fault.
 */
#include "interaction/task_drag.h"

namespace tv {

bool DropTarget::holds(const Object& object) const {
  const auto* sprite = std::get_if<std::string>(&area_);
  return (sprite ? find(*sprite).bounds() : std::get<Rect>(area_)).contains(object.position());
}

DragRule raisedWhileHeld(DragRule rule, int restingOrder, int heldOrder) {
  // The wrapper holds a copy of the earlier action, made before the assignment replaces it, and so
  // calls that one and not itself.
  rule.drag = [drag = rule.drag, heldOrder](const Object& tool) {
    tool.setOrder(heldOrder);
    drag(tool);
  };
  rule.release = [release = rule.release, restingOrder](const Object& tool) {
    tool.setOrder(restingOrder);
    release(tool);
  };
  return rule;
}

const DragRule* TaskController::dragRule(std::type_index dragClass,
                                         const std::string& objectName) const {
  const auto found = rules_.find({dragClass, objectName});
  return found == rules_.end() ? nullptr : &found->second;
}

const DragRule& TaskDrag::rule() const {
  static const DragRule kNone;
  const auto* controller = findComponent<TaskController>();
  if (!controller) throw SceneFault("the scene has no level controller");
  const DragRule* found = controller->dragRule(typeid(*this), object().name());
  return found ? *found : kNone;
}

void TaskDrag::pressed() { rule().press(object()); }

void TaskDrag::dragged() {
  const DragRule& own = rule();
  own.drag(object());
  // The rule's drag action may have ended the drag itself, as WipingTool's does; the target test
  // and `drop` are then skipped.
  if (removed() || !own.target.holds(object())) return;
  endDrag(object());
  own.drop(object());
}

void TaskDrag::released() { rule().release(object()); }

void keepOnTrack(const Object& tool, TrackEnd left, TrackEnd right) {
  const Vec2 at = tool.position();
  if (at.x < left.beyond) tool.setPosition({left.backTo, at.y});
  if (at.x > right.beyond) tool.setPosition({right.backTo, at.y});
}

void packInto(const Named& item, const Named& box, Vec2 restingScale) {
  // For a box squashed to 0.7 and an item of scale 1, joining at resting scale 1 gives the item a
  // local scale of 1, so it recovers to 1 with the box. Joined while squashed, it would get 1 /
  // 0.7 and end up about 1.43 times too large.
  const Vec2 squashed = box.scale();
  box.setScale(restingScale);
  item.setParent(box);
  box.setScale(squashed);
}

}  // namespace tv
