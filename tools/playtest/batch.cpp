/*
 * Runs numbered jobs in forked processes, keeping up to `jobs` of them alive, and counts them by
 * exit status as they end.
 */
#include "playtest/batch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

namespace tv {
namespace {

constexpr int kEnoughFailures = 5;
// Not 1, with which the sanitizers end a process.
constexpr int kReportedFailure = 3;

}  // namespace

int runForked(int count, int jobs, const std::function<bool(int)>& run,
              const std::function<void(int)>& onCrash) {
  std::map<pid_t, int> running;
  int next = 0;
  int passed = 0;
  int failed = 0;
  for (;;) {
    while (next < count && std::ssize(running) < jobs && failed < kEnoughFailures) {
      // Output still in the buffers would be copied into the child and printed twice.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
      if (child == 0) std::exit(run(next) ? 0 : kReportedFailure);
      running[child] = next++;
    }
    // After too many failures nothing new starts, but the children still running are waited for
    // and counted.
    if (running.empty()) return passed;

    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended) continue;
    ++(status == 0 ? passed : failed);
    // A signal or any other exit code means that the child did not get to report its own failure.
    if (status != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == kReportedFailure)) {
      onCrash(ended.mapped());
    }
  }
}

}  // namespace tv
