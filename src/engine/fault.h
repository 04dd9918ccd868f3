#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv {

// The scene lacks something that a step needs. It ends that step, never the game.
class SceneFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Knows which step is running, so that a fault can name it.
class Steps {
 public:
  // Runs `action` as the step `name`; false if a scene fault ended it.
  template <class Action>
  bool run(std::string_view name, Action&& action) {
    const std::string_view outer = std::exchange(current_, name);
    bool finished = true;
    try {
      std::forward<Action>(action)();
    } catch (const SceneFault& fault) {
      report(fault.what());
      finished = false;
    }
    current_ = outer;
    return finished;
  }

  // Logs and counts a fault of the running step without ending it.
  void report(std::string_view what);
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::string_view current_;
  std::vector<std::string> faults_;
};

}  // namespace tv
