#include "interaction/packing.h"

namespace tv {
namespace {

Sequence hopIn(Hop hop, Packable thing, Tally tally) {
  traceStep(thing.step);
  const Object item = find(thing.item);
  const Object box = find(hop.box);
  const auto goBehind = [&](Beat beat) {
    if (hop.behindOrder && hop.behindAt == beat) item.setOrder(*hop.behindOrder);
  };
  const auto showFront = [&](Beat beat) {
    if (hop.frontAt == beat) show(hop.front);
  };
  if (thing.behindAtOnce && hop.behindOrder) item.setOrder(*hop.behindOrder);
  goBehind(Beat::AtOnce);
  if (thing.hesitates) co_await wait(0.05);

  if (hop.shrink) {
    const float scale = thing.shrinksTo.value_or(hop.shrink->scale);
    item.scaleTo({scale, scale}, hop.shrink->seconds);
    co_await wait(hop.shrink->seconds);
  }

  showFront(Beat::Rising);
  box.scaleTo({hop.duckTo, hop.duckTo}, hop.duckSeconds);
  if (hop.riseAfter > 0) co_await wait(hop.riseAfter);

  item.moveLocal(thing.over.value_or(hop.over), hop.riseSeconds, Ease::Linear);
  goBehind(Beat::Rising);
  co_await wait(hop.riseSeconds);

  showFront(Beat::Tipping);
  goBehind(Beat::Tipping);
  item.rotate(thing.angle, 0.2, hop.tipEase);
  co_await wait(0.2);

  const std::string& particles = thing.particles.empty() ? hop.particles : thing.particles;
  if (!particles.empty()) play(particles);
  Landing landing = hop.landing;
  landing.at = thing.landing.value_or(landing.at);
  landing.sound = thing.sound.value_or(landing.sound);
  co_await dropInto(item, box, landing);

  if (hop.keeps) {
    packInto(item, box);
  } else {
    item.hide();
  }
  if (hop.frontAt != Beat::Never) hide(hop.front);
  tally.add();
}

}  // namespace

DragRule Packing::ruleFor(std::size_t index, const Tally& tally) const {
  const Packable& thing = things.at(index);
  const Carry carry{.circle = thing.circle,
                    .guide = guide,
                    .heldOrder = heldOrder,
                    .guideTween = guideTween,
                    .circleGoesOnPress = circleGoesOnPress};
  return carry.to(mouth, [hop = hop, thing, tally] { hopIn(hop, thing, tally); });
}

void Packing::ring(Pulse pace) const {
  for (const Packable& thing : things) pulse(thing.circle, pace);
}

}  // namespace tv
