/*
 * Moves the alpha of all the sprites by one equal step, but only the first is tested for the end,
 * so the others should start at the same alpha.
 */
#include "interaction/wipe_gesture.h"

#include "engine/script.h"

namespace tv {

bool WipeGesture::done() const {
  const float alpha = find(sprites.front()).alpha();
  return alphaStep < 0 ? alpha <= 0 : alpha >= fullAlpha;
}

void WipeGesture::step() {
  for (const std::string& name : sprites) {
    const Object sprite = find(name);
    sprite.setAlpha(sprite.alpha() + alphaStep);
  }
  progress += progressStep;
}

void WipeGesture::step(const Object& bar) {
  step();
  if (progressStep == 0) return;
  const Object front = bar.child(0);
  // The test reads the scale from before this step, so the bar may end past full: steps of 0.3
  // from 0 give 0.9, then 1.2, and there it stays.
  if (front.scale().x < 1) front.setScale({progress, front.scale().y});
}

}  // namespace tv
