#pragma once

#include <string>
#include <string_view>

#include "engine/script.h"

namespace tv {

// A hint sprite with the looping tween of that id. Hiding it pauses the tween in its pose.
struct Hint {
  std::string sprite;
  std::string tween;

  void show() const;
  void hide() const;
};

// How a ring swells: to what scale, in how long, and whether each round jumps back to the resting
// scale or shrinks back to it. The defaults are every ring's, unless a step says otherwise.
struct Pulse {
  float scale = 0.9F;
  float seconds = 0.6F;
  Loop loop = Loop::Restart;
};

// Shows a circle on something draggable, and lets it swell for ever from its resting scale.
Tween pulse(const Named& circle, Pulse pace = {});

// Shows the hint and enables the tap button.
void armTap(const Named& target, const Hint& hint);
// Gives a button whose tap has been taken a second turn, with another handler.
void armTapAgain(const Named& target, const Hint& hint, const std::string& handler);
// The first thing that a tap handler does: the button is dead from then on.
void disarmTap(const Named& target, const Hint& hint);
// The same, with the collider off too.
void takeTapSilently(const Named& target, const Hint& hint);
// The same, with the sound of a tap.
void takeTap(const Named& target, const Hint& hint, const char* sound = "Select2Sound");

// Its sprite is shown and hidden with its parent's.
class ShowsWithParent : public Component {
 public:
  void update() override;
};

// Makes the tween of a hint that acts out its gesture. It reads the places of the objects that it
// names while it plays, so it cannot point to where they are not.
class HintIndicator : public Component {
 public:
  void configure(Fields& fields) override;
  // Keeps a tapping hand's ripple shown with the hand, out of the trace.
  void update() override;

  // The object that it asks the child to touch.
  const Object& subject() const { return from_.object; }
  // Otherwise it is an arrow, which only points.
  bool isHand() const { return isHand_; }

 private:
  struct Place {
    Object object;  // empty: `offset` is a point of the world
    Vec2 offset{0, 0};

    Vec2 position() const { return object ? object.position() + offset : offset; }
  };

  void faceInward(float rightmostX) const;
  void poseTap(float t) const;
  void posePoint(float t) const;
  void poseDrag(float t) const;

  Place from_;
  Place to_;
  Object ripple_;       // a tapping hand's first child: the ring that its press sends out
  Vec2 rub_{0, 0};      // how far it swings to each side once it has arrived
  float lift_ = 0.22F;  // how high a pointing arrow bobs above its point
  float travelEnd_ = 0;
  Vec2 restingScale_{1, 1};
  bool isHand_ = true;
};

}  // namespace tv
