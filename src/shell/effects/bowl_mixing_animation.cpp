/*
 * Steps a named object through a list of sprites on a repeating timer, flipping it to and fro at
 * each step. The count of frames shown survives a stop, so stirring can be resumed.
 * CompleteAnimation() does nothing until that count reaches the total.
 */
#include "shell/effects/bowl_mixing_animation.h"

#include "interaction/drag_component.h"

namespace tv {

void BowlMixingAnimation::configure(Fields& fields) {
  animArray = fields.sprites("animArray");
  waitInSeconds = fields.number("waitInSeconds");
  NameOfSprite = fields.text("NameOfSprite");
  bind("StartAnimation", &BowlMixingAnimation::StartAnimation);
  bind("Animate", &BowlMixingAnimation::Animate);
  bind("ShakeLayer", &BowlMixingAnimation::ShakeLayer);
  bind("StopAnimation", &BowlMixingAnimation::StopAnimation);
  bind("CompleteAnimation", &BowlMixingAnimation::CompleteAnimation);
}

void BowlMixingAnimation::StartAnimation() {
  // Flag is false while the timer runs, so a second start cannot add another timer.
  if (!Flag) return;
  invokeRepeating("Animate", waitInSeconds, waitInSeconds);
  find(NameOfSprite).fade(1, 0.5);
  Flag = false;
}

void BowlMixingAnimation::Animate() {
  // The timer goes on after the last frame until StopAnimation(); this keeps the index inside the
  // list.
  if (counterOfLimit >= limit) return;
  find(NameOfSprite).setSprite(*animArray[counterOfLimit]);
  layerFlip();
  ++counterOfLimit;
}

Sequence BowlMixingAnimation::layerFlip() {
  co_await wait(0.5);

  find(NameOfSprite).setFlipX(true);
  co_await wait(0.5);

  find(NameOfSprite).setFlipX(false);
}

void BowlMixingAnimation::StopAnimation() {
  cancelInvoke("Animate");
  Flag = true;
}

void BowlMixingAnimation::CompleteAnimation(const std::string& outObj, const std::string& inObj,
                                            float inObjPosX, float inObjPosY, float moveDuration) {
  if (counterOfLimit != limit) return;
  const Object tool = find(outObj);
  // Without Drag, the player cannot pull the tool about while it leaves.
  tool.remove<Drag>();
  tool.move({20, tool.position().y}, moveDuration, Ease::OutQuad, 2);
  // Sets off half a second after the tool, whose delay is 2.
  find(inObj).moveLocal({inObjPosX, inObjPosY}, moveDuration, Ease::OutQuad, 2.5);
}

}  // namespace tv
