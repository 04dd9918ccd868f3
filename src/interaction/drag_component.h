#pragma once

#include <functional>
#include <map>

#include "engine/script.h"

namespace tv {

// A notification without arguments, for any number of subscribers.
class Event {
 public:
  // Gives the ticket that unsubscribes it.
  int subscribe(std::function<void()> subscriber);
  void unsubscribe(int ticket) { subscribers_.erase(ticket); }
  void raise() const;

 private:
  std::map<int, std::function<void()>> subscribers_;
  int lastTicket_ = 0;
};

// What every drag does: the object follows the finger with the grip that it was pressed at, and
// jumps back when it is let go. Derived classes add their rules in the three hooks.
class DragComponent : public DragHandler {
 public:
  Event ActionDownEvent;
  Event ActionMoveEvent;
  Event ActionUpEvent;

  void onPress() override;
  void onDrag() override;
  void onRelease() override;

 protected:
  virtual void pressed() {}
  virtual void dragged() {}   // after the move
  virtual void released() {}  // after the jump back
  // Whether it ignores how the finger moves up and down.
  virtual bool alongX() const { return false; }

 private:
  Vec2 offset{0, 0};  // from the finger to the pivot
  Vec2 pos{0, 0};     // where it stood when it was pressed
};

// The bare contract, as the pattern of a level's drag classes.
class Level1Script : public DragComponent {};

// The bare contract, as `Helper` attaches it.
class Drag : public DragComponent {};

// Stays where it is let go. A strip named "bg" only scrolls sideways, and not past its ends.
class DragSelection : public DragComponent {
 public:
  void onRelease() override { ActionUpEvent.raise(); }

 private:
  void dragged() override;
};

template <class DragClass>
void makeDraggable(const auto&... objects) {
  (Named(objects).add<DragClass>(), ...);
}

// Takes away its drag component and its collider. If it is held, it stays where it is and no
// release follows.
void endDrag(const Named& object);

}  // namespace tv
