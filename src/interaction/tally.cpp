/*
 * Runs the following step when the shared count exactly equals the total, within add() or at a
 * later check().
 */
#include "interaction/tally.h"

namespace tv {

void Tally::add() const {
  if (++*count_ == all_ && seen_ == Seen::AtOnce) then_();
}

void Tally::check() {
  // The count still equals `all_` on later frames, so `over_` keeps the step from running again.
  if (seen_ != Seen::AtNextCheck || over_ || *count_ != all_) return;
  over_ = true;
  then_();
}

}  // namespace tv
