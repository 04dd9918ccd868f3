/*
 * Switches renderers on and off by what waits for the child or shows elsewhere. CueHands picks one
 * hand among its children, WaitingPlace follows one thing, and ShowsWith mirrors or inverts
 * another object. Each works its answer out anew in every update.
 */
#include "interaction/drawn_cues.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ticks.h"
#include "interaction/hints.h"

namespace tv {
namespace {

constexpr float kPatience = 0.3F;  // seconds, so that it does not flash between two steps

bool shows(const Node& node) { return node.active && node.renderer && node.renderer->shown; }

bool otherHandShows(const Node& cues) {
  return std::ranges::any_of(engine().scene.components(), [&](const auto& component) {
    const auto* hint = dynamic_cast<const HintIndicator*>(component.get());
    if (!hint || !hint->isHand() || !component->object()) return false;
    const Node& node = component->object().node();
    // Its own hands are left out, or the one that it shows would count as another and hide itself
    // in the next tick.
    return shows(node) && node.parent != &cues;
  });
}

bool waits(const Object& thing) {
  if (!thing) return false;
  const Node& node = thing.node();
  return shows(node) && Pointer::live(node) && engine().camera.view().contains(node.world().origin);
}

}  // namespace

void CueHands::update() {
  const std::vector<Object> cues = object().children();
  const auto first = std::ranges::find_if(cues, [](const Object& cue) {
    const auto* hint = cue.get<HintIndicator>();
    return hint && waits(hint->subject());
  });
  const bool wanted =
      first != cues.end() && !engine().pointer.held() && !otherHandShows(object().node());
  // The count runs on when one cue gives way directly to the next, so the patience is not asked
  // for again between them.
  waitedTicks_ = wanted ? waitedTicks_ + 1 : 0;
  const bool due = static_cast<float>(waitedTicks_) * kTickSeconds > kPatience;

  for (auto cue = cues.begin(); cue != cues.end(); ++cue) {
    cue->node().renderer->shown = due && cue == first;  // every tick, so kept out of the trace
  }
}

void WaitingPlace::configure(Fields& fields) { thing_ = fields.object("for"); }

void WaitingPlace::update() {
  const bool waiting = waits(thing_);
  // Hidden once when the waiting ends; after that the renderer is left alone until the thing waits
  // again.
  if (waiting || showing_) object().node().renderer->shown = waiting;  // kept out of the trace
  showing_ = waiting;
}

void ShowsWith::configure(Fields& fields) {
  // If both keys are given, "with" wins.
  whileShown_ = fields.has("with");
  other_ = fields.object(whileShown_ ? "with" : "without");
}

void ShowsWith::update() {
  auto& renderer = object().node().renderer;
  if (renderer) renderer->shown = other_.shown() == whileShown_;  // kept out of the trace
}

}  // namespace tv
