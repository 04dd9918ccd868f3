/*
 * Draws the eye to things that can be dragged or tapped, by rocking them and laying a twinkle over
 * each. Every tick update() collects the waiting things afresh and, once the wait has outlasted
 * kPatience, pairs them by index with the child twinkles for beckon() to pose. One count serves
 * them all, so a thing that joins late begins in the middle of a round.
 */
#include "interaction/beckoning.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ticks.h"
#include "interaction/hints.h"

namespace tv {
namespace {

constexpr float kPatience = 0.3F;  // seconds before it begins
constexpr float kRound = 1.5F;     // seconds: one bout of rocking, and a rest
constexpr float kBout = 0.9F;
constexpr float kSwing = 5;  // degrees, for a thing that reaches one unit from its middle

bool shows(const Node& node) { return node.active && node.renderer && node.renderer->shown; }

bool hasRing(const Node& node) {
  return (node.tag == "ring" && shows(node)) ||
         std::ranges::any_of(node.children, [](const auto& child) { return hasRing(*child); });
}

bool handShows() {
  return std::ranges::any_of(engine().scene.components(), [](const auto& component) {
    if (!component->object() || !shows(component->object().node())) return false;
    const auto* hint = dynamic_cast<const HintIndicator*>(component.get());
    return hint && hint->isHand();
  });
}

std::vector<Object> waitingThings() {
  std::vector<Object> things;
  if (engine().pointer.held() || handShows()) return things;
  engine().scene.forEachActive([&](Node& node) {
    if (!Pointer::live(node) || (node.button && node.button->kind == Button::Kind::Interface)) {
      return;
    }
    const Affine world = node.world();
    if (!world.collapsed() && engine().camera.view().contains(world.origin) && !hasRing(node)) {
      things.emplace_back(node.shared_from_this());
    }
  });
  return things;
}

}  // namespace

void Beckoning::update() {
  // Undone before anything else, so that a thing which no longer waits is not left tilted. One
  // that is gone by now is skipped.
  for (const Object& thing : std::exchange(rocking_, {})) {
    if (thing) thing.node().rocked = 0;
  }

  const std::vector<Object> things = waitingThings();
  waitedTicks_ = things.empty() ? 0 : waitedTicks_ + 1;
  const float seconds = static_cast<float>(waitedTicks_) * kTickSeconds - kPatience;

  const std::vector<Object> twinkles = object().children();
  for (std::size_t i = 0; i < twinkles.size(); ++i) {
    // Things beyond the number of twinkles neither twinkle nor rock.
    const bool needed = seconds > 0 && i < things.size();
    twinkles[i].node().renderer->shown = needed;  // every tick, so kept out of the trace
    if (needed) beckon(things[i], twinkles[i], seconds);
  }
}

void Beckoning::beckon(const Object& thing, const Object& twinkle, float seconds) {
  Node& node = thing.node();
  const Rect area = node.world().boxAround(node.collider->box);
  const float reach = lengthOf(area.size()) / 2;

  // Capped at 1 from 0.9 s on, which holds the angle still for the last 0.6 s of a round: 0.45 s
  // gives 0.5, and 1.2 s gives 1.
  const float bout = std::min(std::fmod(seconds, kRound) / kBout, 1.F);
  // The swing shrinks as the reach grows: a reach of 2 has an amplitude of 2.5 degrees, and
  // anything under 0.7 stays at about 7.1.
  node.rocked =
      kSwing / std::max(reach, 0.7F) * unitVector(180 * bout).y * unitVector(900 * bout).y;
  rocking_.push_back(thing);

  const Vec2 wave = unitVector(720 * seconds / kRound);
  const float size = std::clamp(reach * 1.15F, 0.85F, 1.35F) * std::min(seconds / 0.15F, 1.F);
  twinkle.setPosition(area.centre());
  twinkle.setScale(Vec2(size * (1 + 0.1F * wave.y)));
  twinkle.setAngle(6 * wave.x);
}

}  // namespace tv
