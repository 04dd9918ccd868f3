/*
 * Plays timed changes of a node's pose, counted in ticks. Both start() and addPaused() store a
 * TweenState; advance() adds a tick to those that play, and apply() turns the count into an eased
 * progress for the pose function. The id index holds bare pointers to the states that tweens_
 * owns, so sweep() has to take a tween out of both. Until then, one that has finished or lost its
 * node is passed over.
 */
#include "engine/tween.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ticks.h"

namespace tv {

struct TweenState {
  std::shared_ptr<Node> owner;
  TweenTiming timing;
  TweenStart begin;
  TweenPose pose;
  std::string id;
  Loop loop = Loop::Restart;
  int runs = 1;
  long ticks = 0;  // spent playing, the delay included
  bool playing = false;
  bool finished = false;

  bool over() const { return finished || owner->gone; }

  void apply() {
    const long running = ticks - ticksFor(timing.delay);
    if (running < 0) return;
    // Begun only after the delay, so the starting value is the one that holds then and not the one
    // at the call.
    if (!pose) pose = begin();

    const double runTicks = static_cast<double>(timing.seconds) * kTicksPerSecond;
    finished = runTicks <= 0 || (runs != Tween::kEndless &&
                                 running >= ticksFor(static_cast<double>(timing.seconds) * runs));
    // For two runs of 0.5 s, or 30 ticks each, tick 40 gives done 1.33, run 1 and t 0.33, which
    // Yoyo turns into 0.67. The finish counts as the end of the last run and not as the start of
    // another: done 2, run 1, t 1, so Yoyo comes to rest at 0.
    const double done = finished ? runs : static_cast<double>(running) / runTicks;
    const double run = finished ? runs - 1 : std::floor(done);
    auto t = static_cast<float>(done - run);
    if (loop == Loop::Yoyo && std::fmod(run, 2) == 1) t = 1 - t;
    pose(eased(timing.ease, t));
  }
};

Tween Tween::loop(Loop kind, int runs) const {
  if (state_) {
    state_->loop = kind;
    state_->runs = runs;
  }
  return *this;
}

Tween Tween::id(const std::string& name) const {
  // Makes the entry even for a tween that lasted no time, so that playing its id is not reported
  // as unknown.
  auto& named = engine().tweens.byId_[name];
  if (state_) {
    state_->id = name;
    named.push_back(state_);
  }
  return *this;
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::start(std::shared_ptr<Node> owner, TweenTiming timing, TweenStart begin) {
  if (timing.seconds <= 0 && timing.delay <= 0) {
    begin()(1);
    return Tween(nullptr);
  }
  const Tween tween = addPaused(std::move(owner), timing, std::move(begin));
  tweens_.back()->playing = true;
  tweens_.back()->apply();
  return tween;
}

Tween Tweens::addPaused(std::shared_ptr<Node> owner, TweenTiming timing, TweenStart begin) {
  tweens_.push_back(
      std::make_unique<TweenState>(TweenState{std::move(owner), timing, std::move(begin)}));
  return Tween(tweens_.back().get());
}

void Tweens::setPlaying(std::string_view id, bool playing) {
  const auto named = byId_.find(std::string(id));
  if (named == byId_.end()) {
    engine().steps.report(fmt::format("no tween has the id \"{}\"", id));
    return;
  }
  for (TweenState* tween : named->second) {
    if (tween->playing == playing || tween->over()) continue;
    trace("tween", id, playing ? "play" : "pause");
    tween->playing = playing;
    // A hint that is shown in this tick must already stand in its place when the tick is drawn.
    if (playing) tween->apply();
  }
}

bool Tweens::playing(std::string_view id) const {
  const auto named = byId_.find(std::string(id));
  return named != byId_.end() && std::any_of(named->second.begin(), named->second.end(),
                                             [](const auto* tween) { return tween->playing; });
}

void Tweens::advance() {
  for (const auto& tween : tweens_) {
    if (!tween->playing || tween->over()) continue;
    ++tween->ticks;
    // A tween whose step fails is finished, so it is not tried again on every tick.
    if (!engine().steps.run("a tween", [&] { tween->apply(); })) tween->finished = true;
  }
}

void Tweens::sweep() {
  std::erase_if(tweens_, [this](const auto& tween) {
    if (!tween->over()) return false;
    if (!tween->id.empty()) std::erase(byId_[tween->id], tween.get());
    return true;
  });
}

}  // namespace tv
