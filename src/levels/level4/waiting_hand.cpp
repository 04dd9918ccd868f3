/*
 * Moves one drawn hand along a list of things in the order they were added, skipping those already
 * placed.
 */
#include "levels/level4/waiting_hand.h"

#include <algorithm>
#include <utility>

namespace tv {

void WaitingHand::add(std::string item, Hint hint) {
  things_.push_back({std::move(item), std::move(hint)});
}

// The hand is only ever on the first thing that waits.
void WaitingHand::offer() const {
  const auto first = std::ranges::find_if(things_, &Waiting::waits);
  if (first != things_.end()) first->hint.show();
}

void WaitingHand::held() const {
  const auto first = std::ranges::find_if(things_, &Waiting::waits);
  if (first != things_.end()) first->hint.hide();
}

void WaitingHand::placed(const std::string& item) {
  // The hand must be hidden before the flag changes: afterwards held() would find the next thing,
  // and the old hint would stay.
  held();
  const auto found = std::ranges::find(things_, item, &Waiting::item);
  if (found != things_.end()) found->waits = false;
  offer();
}

}  // namespace tv
