/*
 * Plays a walkthrough the way a restless small child would: most turns are a random choice between
 * mischief and a sloppy try at a due line. Progress is credited whatever caused it, and takeTurn()
 * measures the time since the last of it. After too long without any, mischief stops and the
 * careful Player takes over, so that a run can still finish. All choices draw on the seeded
 * random_, and stray presses are first put to mayPress().
 */
#include "playtest/toddler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ticks.h"

namespace tv {
namespace {

// Seconds of the game without progress: after 25 the child calms down, and after 150 a child lost
// in the menus gives up.
constexpr long kCalmAfterTicks = ticksFor(25);
constexpr long kLostTicks = ticksFor(150);

bool isInterfaceButton(const Node* node) {
  return node->button && node->button->kind == Button::Kind::Interface;
}

bool belongsToPanels(const std::string& name) {
  return name.starts_with("Exit") || name.starts_with("Store") || name == "AdClose";
}

// A tab, a design or a tick. Its object may have gone with the scene.
bool isMenuLine(const Gesture& line) {
  if (line.kind != Gesture::Kind::Tap) return false;
  const auto& nodes = engine().scene.named(line.name.substr(line.name.rfind('/') + 1));
  return nodes.empty() || std::ranges::any_of(nodes, isInterfaceButton);
}

bool canBegin(const Gesture& line) {
  // A scene line can begin if that scene is already up; other lines that need no touch never count
  // here.
  if (line.kind == Gesture::Kind::Scene) return engine().scene.name == line.name;
  return line.touches() && sight::openingFor(line);
}

}  // namespace

// The seed is inverted so that it differs from the one the game itself is given, which may be the
// same number.
Toddler::Toddler(Hand& hand, std::uint64_t seed)
    : Player(hand), random_(~seed), mischief_(random_.between(0.15, 0.7)) {
  judgesHints = false;  // some hints do not come back after a failed drag, and some stay
}

void Toddler::notice(const Deed& deed) {
  const bool meant = progress_.credit(deed);
  // A click that fits no line may have changed a menu, so the task due at that moment is
  // remembered for findWayInMenus().
  if (!meant && deed.kind == Deed::Kind::Clicked && !belongsToPanels(deed.object.name()) &&
      !progress_.finished()) {
    strayedIn_ = progress_.due().front()->task;
  }
}

void Toddler::takeTurn() {
  // Taken on the first turn and then kept: mayPress() refuses everything once the game has left
  // this scene.
  if (scene_.empty()) scene_ = engine().scene.name;
  if (progress_.doneCount() != doneCount_) lastProgress_ = engine().now();
  doneCount_ = progress_.doneCount();
  const long fruitless = engine().now() - lastProgress_;
  const bool calm = fruitless > kCalmAfterTicks;

  if (!calm && chance(mischief_)) return makeMischief();
  closePanels();
  // Closing a panel may have finished a line. due() could then be empty, which findWayInMenus()
  // cannot take, and `fruitless` would be out of date.
  if (progress_.finished() || progress_.doneCount() != doneCount_) return;
  if (findWayInMenus()) {
    if (fruitless > kLostTicks) giveUp();
  } else if (calm) {
    Player::takeTurn();
  } else if (!tryGesture()) {
    hand_.wait(random_.between(0.01, 0.2));
  }
}

bool Toddler::tryGesture() {
  // Points into the walkthrough and not into due_, so it stays valid when due_ is rebuilt during
  // the gesture.
  const Gesture& gesture = *oneOf(progress_.due());
  sight::Opening opening = sight::openingFor(gesture);
  if (!opening || !mayPress(opening.press)) return false;
  if (opening.object) opening.press = somewhereOn(opening.object);

  // About a third of the tries are dropped within a second; the others last up to 20. goOn() ends
  // the gesture at that deadline, done or not, and also moves the second finger.
  const float lasts = chance(0.35) ? random_.between(0, 1) : random_.between(1, 20);
  const long deadline = engine().now() + ticksFor(lasts);
  const auto goOn = [&] {
    fidget();
    return !progress_.done(gesture) && engine().now() < deadline;
  };
  const auto linger = [&] {
    if (chance(0.15)) wander(random_.between(0.1, 8));
  };
  attempt(gesture, opening,
          {.speed = random_.between(2, 30), .goOn = goOn, .beforeRelease = linger});

  if (!chance(0.3)) return true;
  if (gesture.kind != Gesture::Kind::Swipe) {
    strayTaps(opening.press);
  } else if (mayPress(opening.press)) {
    perform(hand_, gesture, opening, {.speed = 90});
  }
  return true;
}

void Toddler::closePanels() {
  for (const char* button : {"ExitNo", "StoreClose_Btn"}) {
    const sight::Opening opening = sight::openingFor({.name = button});
    if (opening) hand_.tap(opening.press);
  }
}

// Stray clicks may have left a menu ahead of the walkthrough, or on another page. False if they
// have not.
bool Toddler::findWayInMenus() {
  const Gesture* due = progress_.due().front();
  if (due->task != strayedIn_ || !isMenuLine(*due)) return false;
  if (std::ranges::any_of(progress_.due(), [](auto* line) { return canBegin(*line); }))
    return false;

  const Walkthrough& lines = progress_.lines();
  for (const Gesture* ahead = due + 1; ahead != lines.data() + lines.size(); ++ahead) {
    if (!progress_.done(*ahead) && canBegin(*ahead)) {
      for (; due != ahead; ++due) progress_.markDone(*due);
      return true;
    }
    // A touch outside the menus must not be skipped, so the search ends there.
    if (ahead->touches() && !isMenuLine(*ahead)) break;
  }

  std::vector<Vec2> waysBack;
  for (const Gesture& line : lines) {
    if (line.task != strayedIn_ || !isMenuLine(line)) continue;
    if (const sight::Opening opening = sight::openingFor(line)) waysBack.push_back(opening.press);
  }
  // No line ahead fits, so any menu button of this task that can be pressed is tried, done or not;
  // the next turn looks again.
  if (!waysBack.empty()) hand_.tap(oneOf(waysBack));
  hand_.wait(0.5);
  return true;
}

void Toddler::makeMischief() {
  // Of 20 rolls, 6 are stray taps, 6 scribbles, 5 a pounce, 1 a panel and 2 a pause.
  const int roll = random_.below(20);
  if (roll < 6) {
    strayTaps(somethingInteresting());
  } else if (roll < 12) {
    scribbleFrom(somethingInteresting());
  } else if (roll < 17) {
    pounce();
  } else if (roll < 18) {
    openPanel();
  } else {
    hand_.wait(random_.between(0, 2));
  }
  // Some mischief comes to nothing without using any time, so this tick makes sure the game moves
  // on.
  hand_.tick();
}

void Toddler::strayTaps(Vec2 point) {
  // Asks again before each tap, since the one before may have changed the scene or brought up
  // "ExitYes".
  for (int taps = 1 + random_.below(3); taps > 0 && mayPress(point); --taps) {
    hand_.press(point);
    hand_.wait(random_.between(0, 0.06));
    hand_.release();
    hand_.wait(random_.between(0, 0.1));
  }
}

void Toddler::scribbleFrom(Vec2 point) {
  if (!mayPress(point)) return;
  hand_.press(point);
  wander(chance(0.15) ? random_.between(2, 8) : random_.between(0, 1));
  hand_.release();
}

// Grabs the next thing to come within reach in the very tick it does, if only by its edge.
void Toddler::pounce() {
  const auto withinReach = [] {
    std::vector<Object> objects = sight::liveObjects();
    std::erase_if(objects, [](const Object& object) {
      const Node& node = object.node();
      return !node.world()
                  .boxAround(node.collider->box)
                  .contains(Hand::onGlass(sight::pointOn(object)));
    });
    return objects;
  };
  // Things within reach at the start are never pounced on; only one that arrives in the next 2.5
  // seconds is.
  const std::vector<Object> known = withinReach();
  for (long left = ticksFor(2.5); left > 0; --left) {
    hand_.tick();
    for (const Object& object : withinReach()) {
      if (std::ranges::count(known, object) == 0) return scribbleFrom(sight::pointOn(object));
    }
  }
}

// It stays open, and other mischief goes on, until the child next tries to play.
void Toddler::openPanel() {
  const sight::Opening opening =
      sight::openingFor({.name = chance(0.5) ? "ExitButton" : "StoreButton"});
  if (opening && mayPress(opening.press)) hand_.tap(opening.press);
  hand_.wait(random_.between(0, 3));
}

void Toddler::wander(double seconds) {
  const float speed = chance(0.25) ? 0 : random_.between(1, 40);
  Vec2 goal = somethingInteresting();
  // Stops early if the finger is no longer down, as there is nothing left to drag.
  for (long left = ticksFor(seconds); left > 0 && hand_.down(); --left) {
    fidget();
    if (hand_.approach(goal, speed)) goal = somethingInteresting();
  }
}

// Only while the first finger is down, or this one would become the first.
void Toddler::fidget() {
  using Kind = PointerEvent::Kind;
  if (!hand_.down() || !chance(0.03)) return;
  const Kind kind = oneOf(std::vector{Kind::Down, Kind::Move, Kind::Up});
  Hand::secondFinger(kind, somethingInteresting());
}

bool Toddler::mayPress(Vec2 point) const {
  const Object picked = Hand::under(point);
  return engine().scene.name == scene_ && !(picked && picked.name() == "ExitYes");
}

Vec2 Toddler::anywhere() {
  const Vec2 half = engine().camera.halfView();
  return {random_.between(-half.x, half.x), random_.between(-half.y, half.y)};
}

// Something that takes presses, or what the walkthrough wants next, ready or not; or any spot.
Vec2 Toddler::somethingInteresting() {
  // Each choice falls through to the next if it finds nothing, so there is a point to return even
  // with no live objects and no lines left.
  if (chance(0.35)) {
    std::vector<Object> objects = sight::liveObjects();
    std::erase_if(objects, [](const Object& object) { return belongsToPanels(object.name()); });
    if (!objects.empty()) return somewhereOn(oneOf(objects));
  }
  if (chance(0.4) && !progress_.finished()) {
    const Gesture& gesture = *oneOf(progress_.due());
    const bool target = !gesture.places.empty() && chance(0.5);
    if (const auto point = sight::locate(target ? oneOf(gesture.places) : Place{gesture.name})) {
      return *point;
    }
  }
  return anywhere();
}

Vec2 Toddler::somewhereOn(const Object& object) {
  const Vec2 point =
      sight::pointOn(object, {random_.between(-0.48, 0.48), random_.between(-0.48, 0.48)});
  // Something else may cover the random spot, or the collider may not reach it; then the middle is
  // used.
  return Pointer::pick(point) == object ? point : sight::pointOn(object);
}

}  // namespace tv
