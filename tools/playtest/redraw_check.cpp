/*
 * Composes one frame per tick and has two window canvases draw it, then holds each result against
 * a full redraw, pixel by pixel. Both windows must see every tick, because what they draw depends
 * on what they drew before.
 */
#include "playtest/redraw_check.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/engine.h"
#include "playtest/hand.h"

namespace tv {
namespace {

// Blending rounds each channel, so a channel may come out one level apart.
bool alike(std::uint32_t a, std::uint32_t b) {
  // The three low bytes are compared one by one and the top byte is ignored: 0x10 against 0x11
  // passes, 0x10 against 0x12 does not.
  for (const unsigned shift : {0U, 8U, 16U}) {
    if (std::abs(static_cast<int>(a >> shift & 255U) - static_cast<int>(b >> shift & 255U)) > 1) {
      return false;
    }
  }
  return true;
}

}  // namespace

void RedrawCheck::tick() {
  engine().compose(frame_);
  compare(keeping_, "a window that keeps its picture");
  compare(forgetful_, "a window that forgets its picture");
}

void RedrawCheck::compare(OffscreenCanvas& partly, const char* window) {
  const Image drawn = partly.look(frame_);
  const Image painted = afresh_.shoot(frame_, partly.kept());
  for (int y = 0; y < drawn.size().y; ++y) {
    for (int x = 0; x < drawn.size().x; ++x) {
      if (alike(drawn.at({x, y}), painted.at({x, y}))) continue;
      throw PlayFailure(fmt::format(
          "at tick {} in {}, as {}, the pixel at {},{} from the top left is {:06x} where a full "
          "redraw has {:06x}",
          engine().now(), engine().scene.name, window, x, y, drawn.at({x, y}) & 0xFFFFFFU,
          painted.at({x, y}) & 0xFFFFFFU));
    }
  }
}

}  // namespace tv
