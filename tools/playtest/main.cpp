/*
 * Plays the game by walkthrough as the command line asks: once, many times with differing seeds,
 * or once for each point at which to leave. The exit code is 0 if all runs passed, 1 if one
 * failed, and 2 if an exception reached main, as for a bad option.
 */
#include <fmt/core.h>

#include <exception>

#include "engine/log.h"
#include "platform/folders.h"
#include "playtest/batch.h"
#include "playtest/run.h"

namespace tv {
namespace {

bool playMany(int count, int jobs, const std::function<std::string(int)>& title,
              const std::function<Outcome(int)>& playRun) {
  const auto run = [&](int i) {
    // A failure is printed here, inside the run; a crashed run never gets this far, so its title
    // is printed by the other callback.
    const Outcome outcome = playRun(i);
    if (!outcome.passed) fmt::print("FAILED, {}: {}\n", title(i), outcome.report);
    return outcome.passed;
  };
  const int passed =
      runForked(count, jobs, run, [&](int i) { fmt::print("CRASHED, {}\n", title(i)); });
  fmt::print("{}: {} of {} runs passed\n", passed == count ? "passed" : "FAILED", passed, count);
  return passed == count;
}

bool playClumsily(const PlayOptions& options) {
  return playMany(
      options.clumsyRuns, options.jobs,
      [&](int i) { return fmt::format("--clumsy 1 --seed {}", options.seed + i); },
      [&](int i) {
        PlayOptions own = options;
        // Run 2 from seed 5 plays with seed 7, and its title names the same seed, so it can be
        // repeated alone.
        own.seed += i;
        return playOnce(own);
      });
}

bool leaveEverywhere(const PlayOptions& options) {
  const Walkthrough points = leavingPoints(options);
  return playMany(
      static_cast<int>(points.size()), options.jobs,
      [&](int i) { return fmt::format("leaving at {}: `{}`", points[i].source, points[i].text); },
      [&](int i) { return leaveOnce(options, points[i]); });
}

bool playAsAsked(const PlayOptions& options) {
  // Held to the end of the function, so the log stays quiet through all the runs.
  std::optional<LogRedirect> quiet;
  if (!options.verbose) quiet.emplace([](LogLevel, std::string_view) {});
  if (options.leave) return leaveEverywhere(options);
  // A single clumsy run goes on to playOnce below, which prints its report even when it passes.
  if (options.clumsyRuns > 1) return playClumsily(options);
  const Outcome outcome = playOnce(options);
  fmt::print("{}, seed {}: {}\n", outcome.passed ? "passed" : "FAILED", options.seed,
             outcome.report);
  return outcome.passed;
}

}  // namespace
}  // namespace tv

int main(int argc, char** argv) {
  try {
    tv::PlayOptions options = tv::readPlayOptions({argv + 1, argv + argc});
    options.assets = tv::assetsFolder();
    options.walkthroughFolder = options.assets.parent_path() / "walkthroughs";
    return tv::playAsAsked(options) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 2;
  }
}
