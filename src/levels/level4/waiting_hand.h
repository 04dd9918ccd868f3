#pragma once

#include <string>
#include <vector>

#include "interaction/hints.h"

namespace tv {

// Where several things wait to be carried and no step gives them a hand, a hand that is only
// drawn shows the first of them the way to its place, whenever none of them is held.
class WaitingHand {
 public:
  void add(std::string item, Hint hint);

  // Shows the hand of the first thing that still waits.
  void offer() const;
  // One of them is in the child's hand.
  void held() const;
  // It is in its place; the next one gets the hand.
  void placed(const std::string& item);

 private:
  struct Waiting {
    std::string item;
    Hint hint;
    bool waits = true;
  };
  std::vector<Waiting> things_;
};

}  // namespace tv
