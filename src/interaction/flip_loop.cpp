#include "interaction/flip_loop.h"

#include "engine/trace.h"

namespace tv {

void FlipLoop::start() {
  if (!running_.running() && !(testsFirst && stopped)) running_ = flipLoop();
}

Sequence FlipLoop::flipLoop() {
  do {
    traceStep(name);
    co_await wait(0.2);
    flip(true);
    co_await wait(0.2);
    flip(false);
  } while (!stopped);
}

}  // namespace tv
