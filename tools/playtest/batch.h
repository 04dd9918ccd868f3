#pragma once

#include <functional>

namespace tv {

// Calls `run` with 0 to count - 1, each in a process of its own and `jobs` at a time, so that a
// crash is one failure among others. Starts no more once a few have failed. Gives how many passed.
int runForked(int count, int jobs, const std::function<bool(int)>& run,
              const std::function<void(int)>& onCrash);

}  // namespace tv
