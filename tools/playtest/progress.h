#pragma once

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "playtest/walkthrough.h"

namespace tv {

// What the pointer has just achieved, whether it was meant or not.
struct Deed {
  enum class Kind { Tapped, Clicked, DragEnded };
  Kind kind;
  Object object;
};

// Which lines of a walkthrough are done. It goes by what happens in the game, so a line that
// mischief has carried out counts as well.
class Progress {
 public:
  Progress() = default;
  explicit Progress(Walkthrough walkthrough);

  // The lines that wait for no other, in written order.
  const std::vector<const Gesture*>& due() const { return due_; }
  const Walkthrough& lines() const { return gestures_; }
  bool finished() const { return due_.empty(); }
  bool done(const Gesture& gesture) const { return done_[indexOf(gesture)]; }
  int doneCount() const { return static_cast<int>(std::ranges::count(done_, true)); }

  void markDone(const Gesture& gesture);
  // Finishes the line that the deed carries out; false if there is none.
  bool credit(const Deed& deed);
  // Every tick: finishes the lines whose `until` has come true.
  void watch();

 private:
  std::size_t indexOf(const Gesture& gesture) const { return &gesture - gestures_.data(); }
  bool onlyPausesBefore(const Gesture& gesture) const;
  void findDue();

  Walkthrough gestures_;
  std::vector<bool> done_;
  std::vector<bool> seenUnmet_;  // an `until` counts only after it has been false
  std::vector<const Gesture*> due_;
};

}  // namespace tv
