#pragma once

#include "engine/script.h"

namespace tv {

// Something that lies ready from the start, because the steps take it from where it lies, but that
// the child should not see until its own task comes: it is not drawn until another object first
// shows, and from then on it shows or hides as the steps say. Only drawn, so no step can tell.
class UnseenUntil : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override;
  void update() override;

 private:
  Object cue_;
  bool seen_ = false;
};

}  // namespace tv
