#pragma once

#include <functional>

namespace tv {

// When the step that follows a group finds the group complete.
enum class Seen {
  AtOnce,       // in the step that completes it
  AtNextCheck,  // at the controller's next per-frame check: from a sequence, a tick later
};

// Things of one kind that the child finishes one by one, in any order, and the step that follows
// once all of them are done. It counts in one of the controller's fields, which other steps may
// read too, and so do its copies.
class Tally {
 public:
  Tally(int& count, int all, std::function<void()> then, Seen seen = Seen::AtOnce)
      : count_(&count), all_(all), then_(std::move(then)), seen_(seen) {}

  // One more is done.
  void add() const;
  // The controller's per-frame check of a tally seen then: the first that finds the group complete
  // runs the step that follows.
  void check();

 private:
  int* count_;
  int all_;
  std::function<void()> then_;
  Seen seen_;
  bool over_ = false;
};

}  // namespace tv
