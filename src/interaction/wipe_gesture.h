#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

namespace tv {

// Dirt that fades, or a coat that appears, for as long as a tool is held over it.
struct WipeGesture {
  std::vector<std::string> sprites;  // the first one decides when it is done
  float alphaStep = 0;               // negative for dirt, positive for a coat
  float progressStep = 0;
  float progress = 0;
  float fullAlpha = 1;  // of a finished coat

  // Dirt is done at alpha 0 or below, a coat at `fullAlpha` or above.
  bool done() const;
  // One drag step's worth. It turns the sprites white, adds to `progress`, and clamps nothing.
  void step();
  // The same, with the progress shown on the fill bar, whose front is its first child, until it
  // is full.
  void step(const Object& bar);
};

}  // namespace tv
