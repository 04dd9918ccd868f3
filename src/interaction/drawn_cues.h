#pragma once

#include "engine/script.h"

// Cues that are only drawn: they show the child the way, and no step, drop or trace can tell them.
namespace tv {

// A hand for things that glow but have no hint of their own to say where they go. While nothing is
// held and no other hand shows, it carries the first of them that waits to its place. Its children
// are drag hints without an id, one for each thing, in the order in which the child is asked to
// take them. It is only drawn, so no step or drop can tell.
class CueHands : public Component {
 public:
  void update() override;

 private:
  int waitedTicks_ = 0;
};

// The outline of where a thing goes, shown all the while that the thing waits for the child and
// not only while it is held, and gone once the thing no longer waits. Only drawn, like the hand
// above.
class WaitingPlace : public Component {
 public:
  void configure(Fields& fields) override;
  void update() override;

 private:
  Object thing_;
  bool showing_ = false;
};

// A drawing that stands in for another: it shows while that other one shows ("with"), or while it
// does not ("without"), so that one thing can make way for the next at the moment a step puts the
// other away. Only drawn, like the two above.
class ShowsWith : public Component {
 public:
  void configure(Fields& fields) override;
  void update() override;

 private:
  Object other_;
  bool whileShown_ = true;
};

}  // namespace tv
