/*
 * The scaling is started and not awaited: a panel's sequence ends after `thenWait`, so with a
 * `thenWait` shorter than `seconds` the caller goes on while the panel is still growing or
 * shrinking.
 */
#include "interaction/pop_up.h"

#include "engine/node.h"

namespace tv {

Sequence growPopUp(std::string panel, float seconds, double thenWait) {
  const Object root = find(panel);
  if (root.node().renderer) root.show();
  root.scaleTo({1, 1}, seconds);
  co_await wait(thenWait);
}

Sequence celebrate(std::string particles) {
  keepPlaying(particles);
  co_await wait(2.2);

  stop(particles);
  co_await wait(0.05);
}

Sequence shrinkPopUp(std::string panel, double thenWait, float seconds, Ease ease) {
  find(panel).scaleTo({0, 0}, seconds, ease);
  co_await wait(thenWait);
}

}  // namespace tv
