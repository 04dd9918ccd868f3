#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/component.h"
#include "playtest/progress.h"

namespace tv {

// The game could not be played as the walkthrough says.
class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The only thing that acts on the game: it sends pointer events and lets time pass. Points are in
// the world. It closes a full-screen advertisement whenever one comes, which lifts the finger.
class Hand {
 public:
  std::function<void()> advance;  // one tick of the game
  std::function<void(const Deed&)> onDeed = [](const Deed&) {};
  std::function<void()> onTick = [] {};
  std::function<void()> onAdvertisement = [] {};

  void tick();
  void wait(double seconds);

  // Each of these takes one tick.
  void press(Vec2 point);
  void moveTo(Vec2 point);
  void release();
  // One tick's way towards `point` at `speed` units a second; true when it is there.
  bool approach(Vec2 point, float speed);

  void tap(Vec2 point);
  // Sends an event of another finger with the next tick.
  static void secondFinger(PointerEvent::Kind kind, Vec2 point);

  // The nearest point that a finger can touch.
  static Vec2 onGlass(Vec2 point);
  // What a press there would pick, with the rounding of its trip to the screen and back.
  static Object under(Vec2 point);
  bool down() const { return down_; }
  Vec2 at() const { return at_; }
  int advertisementsClosed() const { return advertisementsClosed_; }

 private:
  void send(PointerEvent::Kind kind, Vec2 point);
  void noticeEndedDrags();
  void closeAdvertisement();

  Vec2 at_{0, 0};
  bool down_ = false;
  bool closingAdvertisement_ = false;
  int advertisementsClosed_ = 0;
  Object pressed_;
  // A drag is known by its component, since a step may at once give its object another.
  std::vector<std::shared_ptr<Component>> touchedDrags_;
};

}  // namespace tv
