#pragma once

#include "engine/script.h"

namespace tv {

// Where a step drags a hidden stand-in, the thing that the child sees goes with it: while the
// stand-in is held, its object is drawn at the stand-in's place, as far from it as at the press.
// Let go, it is back where the steps put it, unless the stand-in was dropped on its place; then it
// stays there until it is hidden. It writes nothing to the trace and no step sees it move.
class FollowsStandIn : public Component {
 public:
  void configure(Fields& fields) override;
  void update() override;

 private:
  Object standIn_;
  bool following_ = false;
  Vec2 rest_{0, 0};      // its local place, where the steps put it
  Vec2 offset_{0, 0};    // from the stand-in, at the press
  Vec2 pickedUp_{0, 0};  // where the stand-in was at the press
};

}  // namespace tv
