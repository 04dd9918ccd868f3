#pragma once

#include "engine/script.h"

namespace tv {

// A vessel moves to `to` and tilts to pour, in 0.24 s.
void tipOver(const Named& item, Vec2 to, float angle);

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
