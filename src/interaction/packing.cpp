/*
 * Turns lists of things into drag rules and plays what follows a drop on the target. A Packing's
 * drop starts `hopIn`; a Placing's swaps the item for its drawing, at once or after `restInPlace`
 * has waited. Each thing is copied into its drop action and on into the coroutine, and both paths
 * end by adding to the tally.
 */
#include "interaction/packing.h"

namespace tv {
namespace {

Sequence hopIn(Hop hop, Packable thing, Tally tally) {
  traceStep(thing.step);
  const Object item = find(thing.item);
  const Object box = find(hop.box);
  // Called at several beats but acts only at the chosen one, so a `behindAt` of Never changes no
  // order here.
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
  // The rise does not wait for the duck to end: with `riseAfter` at 0, both start together.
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
  // A copy, so that one thing's landing point and sound leave the hop's alone. A `sound` that
  // holds null counts as set, and silences the landing.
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

void takePlace(const Placeable& thing, const Tally& tally) {
  hide(thing.item);
  show(thing.placed);
  if (!thing.alsoShown.empty()) show(thing.alsoShown);
  tally.add();
}

Sequence restInPlace(Placeable thing, std::string sound, double settle, Tally tally) {
  traceStep(thing.step);
  play(sound);
  co_await wait(settle);

  hide(thing.outline);
  takePlace(thing, tally);
}

}  // namespace

DragRule Packing::ruleFor(std::size_t index, const Tally& tally) const {
  const Packable& thing = things.at(index);
  const Carry carry{.circle = thing.circle,
                    .guide = guide,
                    .heldOrder = heldOrder,
                    .restingOrder = thing.restingOrder,
                    .guideTween = guideTween,
                    .circleGoesOnPress = circleGoesOnPress};
  return carry.to(mouth, [hop = hop, thing, tally] { hopIn(hop, thing, tally); });
}

DragRule Placing::ruleFor(std::size_t index, const Tally& tally) const {
  const Placeable& thing = things.at(index);
  // With a settle of 0.5, the carry is told to leave the outline on drop, and `restInPlace` hides
  // it after that half second.
  const Carry carry{.circle = thing.circle,
                    .guide = thing.outline,
                    .heldOrder = heldOrder,
                    .circleGoesOnPress = circleGoesOnPress,
                    .guideStaysOnDrop = settle > 0};
  const DropTarget target = thing.target.value_or(thing.outline);
  DragRule rule = settle > 0
                      ? carry.to(target, [thing, sound = sound, settle = settle,
                                          tally] { restInPlace(thing, sound, settle, tally); })
                      : carry.to(target, [thing, sound = sound, tally] {
                          traceStep(thing.step);
                          play(sound);
                          takePlace(thing, tally);
                        });
  if (hint) {
    // Wraps the carry's own drag handler and runs it first, so that its work is kept.
    rule.drag = [hold = rule.drag, hint = *hint](const Object& item) {
      hold(item);
      hint.hide();
    };
  }
  return rule;
}

}  // namespace tv
