#pragma once

#include <string>
#include <vector>

namespace tv {

// Dirt that fades, or a coat that appears, for as long as a tool is held over it.
struct WipeGesture {
  std::vector<std::string> sprites;  // the first one decides when it is done
  float alphaStep = 0;               // negative for dirt, positive for a coat
  float progressStep = 0;            // 0 leaves the fill bar alone
  float progress = 0;
  float fullAlpha = 1;  // of a finished coat

  // Dirt is done at alpha 0 or below, a coat at `fullAlpha` or above.
  bool done() const;
  // One drag step's worth. It turns the sprites white, and clamps nothing.
  void step();
};

}  // namespace tv
