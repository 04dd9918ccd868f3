#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace tv {

// One of Level 3's rubbing and stirring tasks. At each of four milestones the marker moves on and
// the sprites fade a little further.
struct StrokeTask {
  struct Fade {
    std::vector<std::string> sprites;
    std::array<float, 4> alphas;
  };

  Object tool;
  bool fine = false;  // short strokes count (`threshold1`), and the marker moves faster
  std::array<int, 4> milestones{};
  std::vector<Fade> fades;
  int endCount = 0;
  // At the end the tool's drag and the marker bar are gone, and then:
  std::string sound;         // stops, if there is one
  std::optional<Vec2> rest;  // the tool is put here
  std::function<void()> then;
};

}  // namespace tv
