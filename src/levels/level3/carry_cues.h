#pragma once

#include "engine/script.h"

namespace tv {

// A hand for things that glow but have no hint of their own: while nothing is held and no other
// hand shows, it carries the first of them that waits to where it goes. Its children are drag
// hints, one for each thing, in the order in which the child is asked to take them. It is only
// drawn, so no step or drop can tell.
class CarryCues : public Component {
 public:
  void update() override;

 private:
  int waitedTicks_ = 0;
};

}  // namespace tv
