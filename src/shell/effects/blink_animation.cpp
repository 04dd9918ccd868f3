#include "shell/effects/blink_animation.h"

namespace tv {

void BlinkAnimation::configure(Fields& fields) {
  animArray = fields.sprites("animArray");
  time = fields.number("time", time);
  loop = fields.flag("loop", loop);
  bind("statCardAnimation", &BlinkAnimation::statCardAnimation);
  bind("repeatAnimation", &BlinkAnimation::repeatAnimation);
}

Sequence BlinkAnimation::waitforAnim() {
  // With no frame there is no wait, and a loop would never let go of the tick.
  if (animArray.empty()) co_return;
  do {
    for (const Sprite* frame : std::vector(animArray)) {
      co_await wait(time);
      object().setSprite(*frame);
    }
  } while (loop);
}

Sequence BlinkAnimation::repeatAnimation2(std::string name) {
  for (const Sprite* frame : std::vector(animArray.rbegin(), animArray.rend())) {
    co_await wait(time);
    find(name).setSprite(*frame);
  }
}

}  // namespace tv
