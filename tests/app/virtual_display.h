#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/process.h"
#include "support/scratch_folder.h"

namespace tv {

// An X server of 800 x 640 pixels without a monitor or a window manager.
class VirtualDisplay {
 public:
  VirtualDisplay();

  // "DISPLAY=:n"
  const std::string& variable() const { return variable_; }
  // Runs xdotool with these words, and says whether it succeeded.
  bool xdotool(const std::string& words) const;
  // 0xRRGGBB, from the top left.
  std::uint32_t pixel(int x, int y) const;

 private:
  ScratchFolder folder_;
  Process server_;
  std::string variable_;
};

}  // namespace tv
