#include "levels/level4/unseen_until.h"

#include "engine/engine.h"

namespace tv {

void UnseenUntil::configure(Fields& fields) { cue_ = fields.object("shown"); }

void UnseenUntil::start() { update(); }

void UnseenUntil::update() {
  if (seen_) return;
  seen_ = cue_.shown();
  auto& renderer = object().node().renderer;
  if (renderer)
    renderer->shown = seen_;  // kept out of the trace, as the steps never touch it before
}

}  // namespace tv
