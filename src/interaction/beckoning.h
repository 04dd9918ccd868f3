#pragma once

#include <vector>

#include "engine/script.h"

namespace tv {

// While the game waits and no hand shows, whatever can be dragged or tapped rocks and twinkles,
// unless it has a ring. The rocking is only drawn, so no step or drop can tell. Its children are
// the twinkles, one for each waiting thing.
class Beckoning : public Component {
 public:
  void update() override;

 private:
  void beckon(const Object& thing, const Object& twinkle, float seconds);

  std::vector<Object> rocking_;
  int waitedTicks_ = 0;
};

}  // namespace tv
