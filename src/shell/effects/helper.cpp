/*
 * Offers small actions on objects, sounds, particles and links, which configure() binds to names.
 * Many of them go through after(), which waits and then runs a stored action, while scaling and
 * movement hand their delay to the animation itself. Instance() gives access to one Helper, which
 * awake() records.
 */
#include "shell/effects/helper.h"

#include "interaction/drag_component.h"
#include "shell/effects/small_effects.h"
#include "shell/links.h"

namespace tv {

// A removed Helper may still be held somewhere, so being alive is not enough. The result is a
// plain pointer that does not keep the Helper alive, and it is null when there is none.
Helper* Helper::Instance() {
  const auto first = first_.lock();
  return first && !first->removed() ? static_cast<Helper*>(first.get()) : nullptr;
}

void Helper::awake() {
  // A second Helper leaves the first in place; it takes over only if the first is gone or removed
  // by the time it awakes.
  if (!Instance()) first_ = weak_from_this();
}

void Helper::configure(Fields& fields) {
  currentEffect = static_cast<SelectEffect>(fields.integer("currentEffect", 0));
  currentloop = static_cast<loopType>(fields.integer("currentloop", 0));
  // The second argument is the link used when the field is not set.
  RateLink = fields.text("RateLink", storePage());
  PolicyLink = fields.text("PolicyLink", policyPage());
  MoreGameLink = fields.text("MoreGameLink", developerPage());

  bind("PlaySound", &Helper::PlaySound);
  bind("StopSound", &Helper::StopSound);
  bind("PlayParticle", &Helper::PlayParticle);
  bind("StopParticle", &Helper::StopParticle);
  bind("SetSortingOrder", &Helper::SetSortingOrder);
  bind("AddScaleBtn", &Helper::AddScaleBtn);
  bind("AddDrag", &Helper::AddDrag);
  bind("SetAlphaColor", &Helper::SetAlphaColor);
  bind("enable_disable_collider", &Helper::enable_disable_collider);
  bind("enable_disable_objects", &Helper::enable_disable_objects);
  bind("SetMeshRenderer", &Helper::SetMeshRenderer);
  bind("SetScale", &Helper::SetScale);
  bind("IndicationOn", &Helper::IndicationOn);
  bind("IndicationOff", &Helper::IndicationOff);
  bind("MoveObjectX", &Helper::MoveObjectX);
  bind("MoveObjectY", &Helper::MoveObjectY);
  bind("MoveObject", &Helper::MoveObject);
  bind("SetParticlePosition", &Helper::SetParticlePosition);
  bind("CallBackPolicyLink", &Helper::CallBackPolicyLink);
  bind("CallBackMoreLink", &Helper::CallBackMoreLink);
  bind("CallBackRateLink", &Helper::CallBackRateLink);
}

// The action is taken by value, so the coroutine keeps its own copy through the wait, when the
// caller's has long gone. The step is traced before the wait, so the trace shows when an action
// was asked for, not when it took place.
Sequence Helper::after(float seconds, const char* step, std::function<void()> action) {
  traceStep(step);
  co_await wait(seconds);

  action();
}

void Helper::PlaySound(const std::string& s_name, float s_time) {
  // The capture copies the name, as the caller's string may not outlast the wait. A sound that is
  // already playing by then is not started again.
  after(s_time, "waitforsound", [=] { keepPlaying(s_name); });
}

void Helper::StopSound(const std::string& s_name, float s_time) {
  after(s_time, "waittoStopSound", [=] { stop(s_name); });
}

void Helper::PlayParticle(const std::string& p_name, float p_time) {
  after(p_time, "waitforparticle", [=] { play(p_name); });
}

void Helper::StopParticle(const std::string& p_name, float p_time) {
  after(p_time, "waittostopParticle", [=] { stop(p_name); });
}

void Helper::SetSortingOrder(const std::string& s_name, int SortingOrder, float s_time) {
  after(s_time, "wait_for_order", [=] { setOrder(SortingOrder, s_name); });
}

void Helper::AddScaleBtn(const std::string& name, float time) {
  // The name is looked up after the wait, so the object need not exist yet when the call is made.
  after(time, "waitingforScale", [=] { find(name).add<ScaleBtnEffect>(); });
}

void Helper::AddDrag(const std::string& name, float time) {
  after(time, "waitingforDrag", [=] { makeDraggable<Drag>(name); });
}

void Helper::SetAlphaColor(const std::string& name, float time, float alpha) {
  after(time, "waitingforDrag", [=] { find(name).setAlpha(alpha); });
}

void Helper::enable_disable_collider(const std::string& name, bool flag, float time) {
  after(time, "waitingforDrag", [=] { find(name).setColliderEnabled(flag); });
}

void Helper::enable_disable_objects(const Object& go, bool flag, float time) {
  // Here the object is settled at the call, and the closure keeps a copy of its handle; the other
  // delayed actions look theirs up by name when the time comes.
  after(time, "waitforgo", [=] { go.setActive(flag); });
}

// An object has only one renderer here: its sprite's.
void Helper::SetMeshRenderer(const std::string& g_name, bool flag) { find(g_name).setShown(flag); }

void Helper::SetScale(const std::string& g_name, float scaleX, float scaleY, float time,
                      float setDelay) {
  // The delay belongs to the animation, so unlike in the actions that use after(), the object is
  // looked up at once and must already be there.
  find(g_name).scaleTo({scaleX, scaleY}, time, Ease::OutQuad, setDelay);
}

// Shows and hides by scale alone, so the object stays active. Switching on sets the scale to 1 by
// 1, whatever it was before it was switched off.
void Helper::IndicationOn(const std::string& name) { find(name).setScale({1, 1}); }
void Helper::IndicationOff(const std::string& name) { find(name).setScale({0, 0}); }

void Helper::MoveObjectX(const std::string& name, float posX, float time, float delay) {
  find(name).moveLocalX(posX, time, Ease::Linear, delay);
}

void Helper::MoveObjectY(const std::string& name, float posY, float time, float delay) {
  // OutBack runs a little past the target and settles back, unlike the even pace of MoveObjectX()
  // and MoveObject().
  find(name).moveLocalY(posY, time, Ease::OutBack, delay);
}

void Helper::MoveObject(const std::string& name, float posX, float posY, float time, float delay) {
  find(name).moveLocal({posX, posY}, time, Ease::Linear, delay);
}

void Helper::SetParticlePosition(const std::string& ObjectName,
                                 const std::string& TargetObjectName) {
  // Copies the position once; the object does not follow the target afterwards.
  find(ObjectName).setPosition(find(TargetObjectName).position());
}

void Helper::CallBackPolicyLink() {
  log("_Zorv Privacy Policy Link {" + PolicyLink + "}");
  openUrl(PolicyLink);
}

void Helper::CallBackMoreLink() {
  log("_Zorv More Games Link {" + MoreGameLink + "}");
  openUrl(MoreGameLink);
}

// Unlike the other two links, this one is opened without a log line.
void Helper::CallBackRateLink() { openUrl(RateLink); }

}  // namespace tv
