/*
 * Sets up one game with the recorders the options ask for, and ties them all to the hand. Whatever
 * moves the hand on in time calls `advance`, so the game, the redraw check and the ear go forward
 * in step.
 */
#include "playtest/session.h"

namespace tv {

Session::Session(const PlayOptions& options)
    : options_(options),
      ear_(options.mix),
      game_({.assetsFolder = options.assets,
             .screen = options.screen,
             .seed = options.seed,
             .speaker = &ear_}) {
  // Unlocks the levels up to the one wanted: for level 3 it sets "Level2" and "Level3".
  for (int level = 2; level <= options.level; ++level) {
    engine().preferences.setInt("Level" + std::to_string(level), 1);
  }
  // Comes after the loop, so a preference given in the options wins over an unlocked level.
  for (const auto& [key, value] : options.preferences) engine().preferences.setInt(key, value);

  // The sink is in place before the game launches or opens its scene, so it can take events from
  // the start.
  if (!options.trace.empty()) {
    trace_.open(options.trace);
    if (!trace_) throw FatalError("cannot write " + options.trace);
    engine().traceSink = [this](const TraceEvent& event) { trace_ << event.jsonLine() << '\n'; };
  }

  if (options.scene.empty()) {
    game_.launch();
  } else {
    engine().openScene(options.scene);
  }
  if (options.bench) bench_.emplace(options.screen, launch_);
  if (options.redraws) redraws_.emplace(options.screen);
  if (!options.shots.empty()) album_.emplace(options.shots, options.screen);

  hand_.advance = [this] {
    if (bench_) {
      bench_->tick();
    } else {
      engine().tick();
    }
    // Runs after the tick, so it compares the state the tick has left.
    if (redraws_) redraws_->tick();
    ear_.recordTick();
  };
}

void Session::lendCamera(Player& player, const std::string& prefix) {
  if (!album_) return;
  if (options_.film > 0) player.filmSeconds = options_.film;
  player.shoot = [this, prefix](const std::string& task, const std::string& otherTask,
                                const std::string& caption) {
    // The picture is filed under `task` if that is wanted, else under `otherTask`; if neither is,
    // none is taken.
    const bool wanted = options_.shotsOf.empty() || namesTask(options_.shotsOf, task);
    if (!wanted && !namesTask(options_.shotsOf, otherTask)) return;
    album_->shoot(prefix + (wanted ? task : otherTask), caption,
                  hand_.down() ? std::optional(hand_.at()) : std::nullopt);
  };
}

}  // namespace tv
