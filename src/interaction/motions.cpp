/*
 * Starts tweens and paces them with waits of given lengths, not by the tweens' own ends. The
 * coroutines take their arguments by value, since they outlive the calling statement.
 */
#include "interaction/motions.h"

namespace tv {

void tipOver(const Named& item, Vec2 to, float angle) {
  item.moveLocal(to, 0.24, Ease::Linear);
  item.rotate(angle, 0.23, Ease::Linear);
}

Sequence pour(std::string particles, std::string sound, Flow flow, std::function<void()> fill,
              std::string drained) {
  play(particles, sound);
  if (flow.lead > 0) co_await wait(flow.lead);

  fill();
  co_await wait(flow.seconds);

  if (!drained.empty()) find(drained).fade(0, 0);
  stop(particles, sound);
}

Sequence sendAway(Named item, float y, Slide back, Slide out) {
  item.moveLocal({back.x, y}, back.seconds, Ease::Linear);
  co_await wait(back.thenWait);

  item.moveLocal({out.x, y}, out.seconds, Ease::Linear);
  co_await wait(out.thenWait);
}

Sequence dropInto(Object item, Object box, Landing landing) {
  item.moveLocal(landing.at, landing.seconds, Ease::Linear);
  box.scaleTo(Vec2{landing.boxScale}, 0.35);
  // The two waits make 0.4 s whatever `landing.seconds` is, so a longer fall is still going on at
  // the end.
  co_await wait(0.1);

  if (landing.sound) play(landing.sound);
  co_await wait(0.3);
}

}  // namespace tv
