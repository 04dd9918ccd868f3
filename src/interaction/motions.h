#pragma once

#include <functional>
#include <string>

#include "engine/script.h"

namespace tv {

// A vessel moves to `to` and tilts to pour, in 0.24 s.
void tipOver(const Named& item, Vec2 to, float angle);

struct Flow {
  double lead;     // from the stream's start to the filling
  double seconds;  // from the filling's start to the stream's end
};
// The stream of a vessel that has tipped over another: its particles and sound start, `fill` sets
// the tweens of the filling going, and the stream stops. What runs low in the pouring vessel, if
// `fill` drains it, is gone by then.
Sequence pour(std::string particles, std::string sound, Flow flow, std::function<void()> fill,
              std::string drained = {});

// One leg of a level journey, and the wait that begins with it.
struct Slide {
  float x;
  float seconds;
  double thenWait;
};
// A thing that has done its work backs off a little, then shoots out to the right.
Sequence sendAway(Named item, float y, Slide back, Slide out);

// The end of every packing and binning.
struct Landing {
  Vec2 at;
  float seconds;
  float boxScale;     // at rest
  const char* sound;  // null for none
};

// The item falls in while the box, which has ducked, springs back. It takes 0.4 s.
Sequence dropInto(Object item, Object box, Landing landing);

}  // namespace tv
