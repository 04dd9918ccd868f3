/*
 * Flips and flips back in a coroutine, whose handle keeps a second start from overlapping it.
 */
#include "interaction/flip_loop.h"

#include "engine/script.h"

namespace tv {

void FlipLoop::mirror(std::string stepName, std::vector<std::string> sprites) {
  name = std::move(stepName);
  flip = [sprites = std::move(sprites)](bool flipped) {
    for (const std::string& sprite : sprites) find(sprite).setFlipX(flipped);
  };
}

void FlipLoop::start() {
  if (!running_.running() && !(testsFirst && stopped)) running_ = flipLoop();
}

Sequence FlipLoop::flipLoop() {
  // `stopped` is read only after a full round, so the loop ends on flip(false).
  do {
    traceStep(name);
    co_await wait(0.2);
    flip(true);
    co_await wait(0.2);
    flip(false);
  } while (!stopped);
}

}  // namespace tv
