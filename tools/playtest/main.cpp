#include <fmt/core.h>

#include <exception>

#include "platform/folders.h"
#include "playtest/run.h"

int main(int argc, char** argv) {
  try {
    tv::PlayOptions options = tv::readPlayOptions({argv + 1, argv + argc});
    options.assets = tv::assetsFolder();
    options.walkthroughFolder = options.assets.parent_path() / "walkthroughs";
    const tv::Outcome outcome = tv::playOnce(options);
    fmt::print("{}, seed {}: {}\n", outcome.passed ? "passed" : "FAILED", options.seed,
               outcome.report);
    return outcome.passed ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 2;
  }
}
