#include "interaction/hints.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace tv {
namespace {

constexpr float kPressedScale = 0.86F;
constexpr float kTravelStart = 0.14F;
constexpr float kFaintest = 0.08F;  // the alpha of a drag hint between two rounds

// 0 before `start`, 1 after `end`, and smooth in between.
float during(float t, float start, float end) {
  return eased(Ease::InOutSine, (t - start) / (end - start));
}

}  // namespace

void Hint::show() const {
  find(sprite).show();
  playTween(tween);
}

void Hint::hide() const {
  find(sprite).hide();
  pauseTween(tween);
}

Tween pulse(const Named& circle, Pulse pace) {
  circle.show();
  return circle.scaleTo({pace.scale, pace.scale}, pace.seconds).loop(pace.loop);
}

void armTap(const Named& target, const Hint& hint) {
  hint.show();
  target.setTapEnabled(true);
}

void armTapAgain(const Named& target, const Hint& hint, const std::string& handler) {
  target.setHandler(handler);
  target.setColliderEnabled(true);
  armTap(target, hint);
}

void disarmTap(const Named& target, const Hint& hint) {
  target.setTapEnabled(false);
  hint.hide();
}

void takeTapSilently(const Named& target, const Hint& hint) {
  disarmTap(target, hint);
  target.setColliderEnabled(false);
}

void takeTap(const Named& target, const Hint& hint, const char* sound) {
  takeTapSilently(target, hint);
  play(sound);
}

void ShowsWithParent::update() {
  const bool shown = object().parent().shown();
  if (object().shown() != shown) object().setShown(shown);
}

void HintIndicator::configure(Fields& fields) {
  restingScale_ = object().scale();
  const Vec2 grip = fields.vec2("grip", {0, 0});
  const auto place = [&](const char* key) {
    return fields.isText(key) ? Place{fields.object(key), grip}
                              : Place{{}, fields.vec2(key) + grip};
  };

  const std::string gesture = fields.text("gesture");
  auto pose = &HintIndicator::poseDrag;
  float seconds = 1;
  if (gesture == "drag") {
    from_ = place("from");
    to_ = fields.has("to") ? place("to") : from_;
    to_.offset += fields.vec2("by", {0, 0});
    rub_ = fields.vec2("rub", {0, 0});
    const bool travels = fields.has("to") || fields.has("by");
    const bool rubs = fields.has("rub");
    seconds = travels && rubs ? 2.8F : 1.7F;
    travelEnd_ = kTravelStart;
    if (travels) travelEnd_ = rubs ? 0.42F : 0.75F;
  } else if (gesture == "tap" || gesture == "point") {
    from_ = place("on");
    lift_ = fields.number("lift", lift_);
    isHand_ = gesture == "tap";
    pose = isHand_ ? &HintIndicator::poseTap : &HintIndicator::posePoint;
    if (isHand_ && !object().children().empty()) ripple_ = object().child(0);
  } else {
    fields.fail("a hint's gesture is drag, tap or point");
  }

  const auto owner = object().node().shared_from_this();
  const TweenTiming timing{seconds, Ease::Linear};
  const TweenStart begin = [this, pose]() -> TweenPose { return std::bind_front(pose, this); };
  Tweens& tweens = engine().tweens;
  (fields.has("id") ? tweens.addPaused(owner, timing, begin).id(fields.text("id"))
                    : tweens.start(owner, timing, begin))
      .loop(Loop::Restart);
}

// A hand that would reach past the right edge of the screen reaches in from the left instead. It
// decides for the whole round, so that it never turns over on its way.
void HintIndicator::faceInward(float rightmostX) const {
  object().setFlipX(false);
  const float reach = object().bounds().max.x - object().position().x;
  object().setFlipX(rightmostX + reach > engine().camera.view().max.x);
}

void HintIndicator::update() {
  if (ripple_) ripple_.node().renderer->shown = object().shown();
}

// A tap stays where it is: the fingertip rests on the point and the hand dips onto it, so that it
// never reads as a short drag. At the press a ring swells from the fingertip and fades.
void HintIndicator::poseTap(float t) const {
  const float down = during(t, 0, 0.4F) - during(t, 0.55F, 1);
  object().setPosition(from_.position());
  object().setScale(restingScale_ * std::lerp(1.F, kPressedScale, down));
  faceInward(from_.position().x);
  if (!ripple_) return;
  const float spread = std::clamp((t - 0.3F) / 0.55F, 0.F, 1.F);
  ripple_.setScale(Vec2{1, 1} * std::lerp(0.35F, 1.15F, eased(Ease::OutQuad, spread)));
  ripple_.setAlpha(spread > 0 ? 1 - spread * spread : 0);
}

void HintIndicator::posePoint(float t) const {
  const float lift = during(t, 0, 0.5F) - during(t, 0.5F, 1);
  object().setPosition(from_.position() + Vec2{0, lift_ * lift});
}

void HintIndicator::poseDrag(float t) const {
  constexpr float kLetGo = 0.9F;
  const float travelled = travelEnd_ > kTravelStart ? during(t, kTravelStart, travelEnd_) : 1;
  const float rubbed = std::clamp((t - travelEnd_) / (kLetGo - travelEnd_), 0.F, 1.F);
  object().setPosition(mix(from_.position(), to_.position(), travelled) +
                       rub_ * unitVector(720 * rubbed).y);
  const float down = during(t, 0, kTravelStart) - during(t, kLetGo, 1);
  object().setScale(restingScale_ * std::lerp(1.F, kPressedScale, down));
  // It comes and goes by fading, so that its jump back to the start is barely seen and the way that
  // it travels reads only forwards. A trace of it stays, since it is still there to be followed.
  const float seen = during(t, 0, kTravelStart * 0.6F) - during(t, kLetGo, 1);
  object().setAlpha(std::lerp(kFaintest, 1.F, seen));
  faceInward(std::max(from_.position().x, to_.position().x) + std::abs(rub_.x));
}

}  // namespace tv
