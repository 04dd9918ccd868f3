#include "playtest/run.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "app/game.h"
#include "engine/ticks.h"
#include "playtest/album.h"
#include "playtest/player.h"

namespace tv {
namespace {

constexpr double kClosingSeconds = 7;

Walkthrough walkthroughFor(const PlayOptions& options) {
  auto paths = options.walkthroughs;
  if (paths.empty() && options.level == 0) return {{.kind = Gesture::Kind::Wait, .task = "scene"}};
  if (paths.empty()) paths = {options.walkthroughFolder / fmt::format("level{}", options.level)};
  Walkthrough lines = readWalkthrough(paths);
  for (const std::string& wanted : {options.shotsOf, options.until}) {
    if (wanted.empty()) continue;
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [&](const Gesture& line) {
      return namesTask(wanted, line.task);
    });
    if (last == lines.rend()) throw FatalError("no task is called " + wanted);
    if (wanted == options.until) lines.erase(last.base(), lines.end());
  }
  return lines;
}

}  // namespace

Outcome playOnce(const PlayOptions& options) {
  Walkthrough walkthrough = walkthroughFor(options);
  std::ofstream traceFile(options.trace);
  Game game({.assetsFolder = options.assets, .screen = options.screen, .seed = options.seed});
  if (!options.trace.empty()) {
    engine().traceSink = [&](const TraceEvent& event) { traceFile << event.jsonLine() << '\n'; };
  }
  for (const auto& [key, value] : options.preferences) engine().preferences.setInt(key, value);

  Hand hand;
  hand.advance = [] { engine().tick(); };
  Player player(hand);
  std::optional<Album> album;
  if (!options.shots.empty()) {
    album.emplace(options.shots, options.screen);
    if (options.film > 0) player.filmSeconds = options.film;
    player.shoot = [&](const std::string& task, const std::string& other, const auto& caption) {
      const bool first = options.shotsOf.empty() || namesTask(options.shotsOf, task);
      if (!first && !namesTask(options.shotsOf, other)) return;
      album->shoot(first ? task : other, caption,
                   hand.down() ? std::optional(hand.at()) : std::nullopt);
    };
  }

  engine().openScene(options.level == 0 ? options.scene : fmt::format("Level{}", options.level));
  try {
    player.play(std::move(walkthrough));
    player.watch(kClosingSeconds);
  } catch (const PlayFailure& failure) {
    return {false, failure.what()};
  }
  return {true, fmt::format("{} gestures in {} s of play, ending in {}", player.gesturesMade(),
                            engine().now() / kTicksPerSecond, engine().scene.name)};
}

}  // namespace tv
