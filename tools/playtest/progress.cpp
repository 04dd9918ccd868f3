/*
 * Works out which lines of a walkthrough are done and which may come next. credit() finishes a
 * line by what the pointer did and watch() by what the game shows, and both go through markDone(),
 * which rebuilds due_. Lines are known by their address, so a Gesture passed in has to be an
 * element of the stored walkthrough.
 */
#include "playtest/progress.h"

#include <algorithm>

#include "engine/node.h"
#include "playtest/sight.h"

namespace tv {

Progress::Progress(Walkthrough walkthrough)
    : gestures_(std::move(walkthrough)), done_(gestures_.size()), seenUnmet_(gestures_.size()) {
  findDue();
}

void Progress::markDone(const Gesture& gesture) {
  done_[indexOf(gesture)] = true;
  findDue();
}

bool Progress::credit(const Deed& deed) {
  const auto fits = [&](const Gesture& gesture) {
    const bool rightKind =
        deed.kind == Deed::Kind::DragEnded ? gesture.carries() : gesture.kind == Gesture::Kind::Tap;
    return rightKind && !done(gesture) && sight::isCalled(deed.object.node(), gesture.name);
  };
  auto found = std::ranges::find_if(gestures_, [&](const Gesture& gesture) {
    return fits(gesture) && onlyPausesBefore(gesture);
  });
  // An interface button can be clicked at any time; anything else is used up, even out of turn.
  if (found == gestures_.end() && deed.kind != Deed::Kind::Clicked) {
    found = std::ranges::find_if(gestures_, fits);
  }
  if (found == gestures_.end()) return false;
  // A line with an `until` is claimed here but stays undone, as watch() finishes it.
  if (!found->until) markDone(*found);
  return true;
}

void Progress::watch() {
  for (const Gesture* gesture : due_) {
    if (!gesture->until) continue;
    if (!sight::holds(*gesture->until)) {
      seenUnmet_[indexOf(*gesture)] = true;
    } else if (seenUnmet_[indexOf(*gesture)]) {
      // Return at once: markDone() rebuilds due_, the list this loop runs over.
      return markDone(*gesture);
    }
  }
}

bool Progress::onlyPausesBefore(const Gesture& gesture) const {
  return std::ranges::all_of(gesture.after, [this](std::size_t i) {
    return done_[i] || (!gestures_[i].touches() && onlyPausesBefore(gestures_[i]));
  });
}

void Progress::findDue() {
  due_.clear();
  std::vector<bool> passed(gestures_.size());
  // A line done out of turn opens nothing yet: if 1 is done but waits for an undone 0, then 2,
  // which waits for 1, is not due.
  for (std::size_t i = 0; i < gestures_.size(); ++i) {
    if (!std::ranges::all_of(gestures_[i].after, [&](std::size_t j) { return passed[j]; }))
      continue;
    passed[i] = done_[i];
    if (!done_[i]) due_.push_back(&gestures_[i]);
  }
}

}  // namespace tv
