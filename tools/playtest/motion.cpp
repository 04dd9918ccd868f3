#include "playtest/motion.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/engine.h"
#include "engine/ticks.h"
#include "playtest/drawing.h"

namespace tv {
namespace {

constexpr long kDropTicks = ticksFor(0.4);
constexpr long kHoldTicks = ticksFor(1.5);
constexpr long kMidwayWipeTicks = ticksFor(0.4);
constexpr long kCountingTicks = 3;  // a spot is counted only after it has faded
// How long the eye stays on its last place for the line to be done: over a destination, a child
// soon gives up; rubbing, it keeps on.
constexpr long kLingerTicks = ticksFor(5);
constexpr long kRubOnTicks = ticksFor(30);

std::optional<float> alphaAt(const Place& place) {
  const Object object = place.object.empty() ? Object() : sight::lookUp(place.object);
  if (!object || !object.node().renderer) return std::nullopt;
  return object.alpha();
}

// Takes an object's pivot round the places of a gesture, again and again.
class Carry {
 public:
  Carry(Hand& hand, const Gesture& gesture, const sight::Opening& opening, const Manner& manner)
      : hand_(hand),
        gesture_(gesture),
        manner_(manner),
        object_(opening.object),
        start_(opening.carried),
        grip_(opening.press - start_) {}

  void run() {
    hand_.press(start_ + grip_);
    const std::size_t count = std::max<std::size_t>(gesture_.places.size(), 1);
    const bool rubs = gesture_.kind == Gesture::Kind::Rub;
    long lingerEnd = 0;
    for (std::size_t visit = 0; holding(); ++visit) {
      const std::size_t place = manner_.byEye ? std::min(visit, count - 1) : visit % count;
      if (visit == count) lingerEnd = engine().now() + (rubs ? kRubOnTicks : kLingerTicks);
      if (manner_.byEye && visit >= count && engine().now() >= lingerEnd) break;
      midwayDue_ = visit == (count - 1) / 2;
      travelTo(place, {0, 0});
      if (gesture_.kind == Gesture::Kind::Drag) stayOn(place, kDropTicks);
      if (gesture_.kind == Gesture::Kind::Hold) wipe(place, visit < count);
      if (rubs) rub(place);
    }
  }

 private:
  bool holding() {
    holding_ = holding_ && hand_.down() && engine().pointer.dragged() == object_ && manner_.goOn();
    return holding_;
  }

  void markMidway() {
    if (std::exchange(midwayDue_, false)) manner_.midway();
  }

  // Where the finger goes to bring the carried point there; none while the place is not to be seen.
  std::optional<Vec2> aimFor(std::size_t place) const {
    std::optional<Vec2> point = start_;
    if (!gesture_.places.empty()) {
      point =
          manner_.byEye ? sight::aimFor(gesture_, place) : sight::locate(gesture_.places[place]);
    }
    if (point) *point += grip_;
    return point;
  }

  Vec2 fingerFor(std::size_t place) const { return aimFor(place).value_or(hand_.at()); }

  // Until the place can be seen, the finger waits where it is.
  void travelTo(std::size_t place, Vec2 shift) {
    if (!aimFor(place)) {
      if (holding()) hand_.moveTo(hand_.at());
      return;
    }
    if (manner_.byEye && manner_.strict && std::exchange(reached_, place) != place) {
      hand_.moveTo(fingerFor(place));
      if (gesture_.kind == Gesture::Kind::Drag && holding()) markMidway();
    }
    const float whole = lengthOf(fingerFor(place) - hand_.at());
    while (holding() && !hand_.approach(fingerFor(place) + shift, manner_.speed)) {
      const bool halfway = lengthOf(fingerFor(place) - hand_.at()) < whole * 0.6F;
      if (halfway && gesture_.kind == Gesture::Kind::Drag) markMidway();
    }
  }

  void stayOn(std::size_t place, long ticks) {
    for (; ticks > 0 && holding(); --ticks) hand_.approach(fingerFor(place), manner_.speed);
  }

  // Stays for as long as the place's sprite changes; on one that does not, for a fixed time.
  void wipe(std::size_t place, bool firstRound) {
    const auto first = alphaAt(gesture_.places[place]);
    auto last = first;
    long left = firstRound && first && *first <= 0 ? kCountingTicks : kHoldTicks;
    for (long ticks = 0; left > 0 && holding(); --left, ++ticks) {
      stayOn(place, 1);
      if (ticks == kMidwayWipeTicks) markMidway();
      const auto now = alphaAt(gesture_.places[place]);
      if (std::exchange(last, now) != now) left = kCountingTicks + 1;
    }
    if (holding()) markMidway();
  }

  void rub(std::size_t place) {
    for (int stroke = 0; stroke < 3; ++stroke) {
      travelTo(place, gesture_.by);
      if (stroke == 1 && holding()) markMidway();
      travelTo(place, -gesture_.by);
    }
  }

  Hand& hand_;
  const Gesture& gesture_;
  const Manner& manner_;
  Object object_;
  Vec2 start_;                          // where the carried point was pressed
  Vec2 grip_;                           // from the carried point to the finger
  std::optional<std::size_t> reached_;  // the place that the finger last came down on
  bool holding_ = true;
  bool midwayDue_ = false;
};

}  // namespace

void perform(Hand& hand, const Gesture& gesture, const sight::Opening& opening,
             const Manner& manner) {
  if (gesture.carries()) {
    Carry(hand, gesture, opening, manner).run();
  } else if (gesture.kind == Gesture::Kind::Swipe) {
    hand.press(opening.press);
    while (hand.down() && !hand.approach(opening.press + gesture.by, manner.speed)) {
    }
    manner.midway();
  } else {
    hand.press(opening.press);
    hand.wait(0.05);
    manner.midway();
  }
  manner.beforeRelease();
  hand.release();
}

}  // namespace tv
