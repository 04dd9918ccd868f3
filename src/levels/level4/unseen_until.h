#pragma once

#include "engine/script.h"

namespace tv {

// Something that lies ready from the start, because the steps take it from where it lies, but that
// the child should not see until its own task comes: it is not drawn until another object first
// shows, and from then on it shows or hides as the steps say. If something brings that task in
// ("comesWith"), it fades in as that starts to move, so that it does not pop up all at once. Only
// drawn, so no step can tell.
class UnseenUntil : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override;
  void update() override;

 private:
  Object cue_;
  Object bringer_;
  Vec2 bringerStart_{};
  float alpha_ = 1;    // as the scene drew it, which it fades in to
  float fadedIn_ = 0;  // from 0 to 1, once the bringer moves
  bool seen_ = false;
};

}  // namespace tv
