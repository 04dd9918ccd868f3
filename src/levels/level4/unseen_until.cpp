#include "levels/level4/unseen_until.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ticks.h"

namespace tv {
namespace {

// Short enough to be whole before the steps ring it.
constexpr float kFadeInSeconds = 0.5F;

}  // namespace

void UnseenUntil::configure(Fields& fields) {
  cue_ = fields.object("shown");
  if (fields.has("comesWith")) bringer_ = fields.object("comesWith");
}

void UnseenUntil::start() {
  if (bringer_) bringerStart_ = bringer_.node().world().origin;
  if (const auto& renderer = object().node().renderer) alpha_ = renderer->color.a;
  update();
}

void UnseenUntil::update() {
  if (seen_) return;
  auto& renderer = object().node().renderer;
  if (!renderer) return;
  const bool brought =
      fadedIn_ > 0 || (bringer_ && bringer_.node().world().origin != bringerStart_);
  if (brought) fadedIn_ = std::min(1.F, fadedIn_ + kTickSeconds / kFadeInSeconds);
  seen_ = cue_.shown() || fadedIn_ >= 1;
  // Kept out of the trace, as the steps never touch it before.
  renderer->shown = seen_ || fadedIn_ > 0;
  renderer->color.a = seen_ ? alpha_ : alpha_ * fadedIn_;
}

}  // namespace tv
