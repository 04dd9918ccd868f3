/*
 * Plays a scene, a level or the whole game and turns the result into an Outcome. A Tour owns one
 * session: its visitor_ goes through the menus, while playScene() makes a fresh player for each
 * scene or level. Between levels it checks that no effect loops on and that the reward was stored.
 * A PlayFailure thrown anywhere below ends the tour and becomes the report.
 */
#include "playtest/run.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/ticks.h"
#include "playtest/session.h"
#include "playtest/toddler.h"

namespace tv {
namespace {

using Kind = Gesture::Kind;

constexpr int kLevels = 4;
constexpr double kClosingSeconds = 7;

// Makes the new line wait for every line before it: appended to three lines, it gets `after` = 0,
// 1, 2.
void append(Walkthrough& lines, Gesture line, const std::string& task) {
  line.task = line.source = task;
  line.text = (line.kind == Kind::Tap ? "tap " : "scene ") + line.name;
  line.after.resize(lines.size());
  std::iota(line.after.begin(), line.after.end(), 0);
  lines.push_back(std::move(line));
}

Walkthrough::iterator endOfTask(Walkthrough& lines, const std::string& wanted) {
  const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                 [&](const Gesture& line) { return namesTask(wanted, line.task); });
  if (last == lines.rend()) throw FatalError("no task is called " + wanted);
  return last.base();
}

bool endsLevel(const Gesture& line) { return line.name == "NextBtn"; }

Walkthrough walkthroughOf(const PlayOptions& options, int level) {
  auto paths = options.walkthroughs;
  if (paths.empty() && level == 0) return {{.kind = Kind::Wait, .task = "scene"}};
  if (paths.empty()) paths = {options.walkthroughFolder / fmt::format("level{}", level)};
  Walkthrough lines = readWalkthrough(paths);
  if (!options.until.empty()) lines.erase(endOfTask(lines, options.until), lines.end());
  // Called only for its check: an unknown task throws here, before anything is played.
  if (!options.shotsOf.empty() && !options.game) endOfTask(lines, options.shotsOf);
  // The added line keeps the play going until LevelSelection has come up, so what playLevel()
  // checks afterwards is checked there and not in the level.
  if (level != 0 && std::ranges::any_of(lines, endsLevel)) {
    append(lines, {.kind = Kind::Scene, .name = "LevelSelection"}, std::string(lines.back().task));
  }
  return lines;
}

// The way through the screens, and the checks between them.
class Tour {
 public:
  explicit Tour(const PlayOptions& options)
      : options_(options), session_(options), visitor_(session_.hand()) {
    if (options.game) session_.lendCamera(visitor_);
  }

  std::string playAll() {
    std::string notes;
    if (options_.scene.empty()) {
      launch();
      for (int round = 1; round <= options_.repeat; ++round) {
        playRound();
        if (options_.repeat > 1) notes += fmt::format("\nafter round {}: {}", round, memoryInUse());
      }
    } else {
      playScene(walkthroughOf(options_, 0), "").watch(kClosingSeconds);
    }
    if (session_.bench()) notes += "\n" + session_.bench()->report();
    return fmt::format("{} gestures in {} s of play, ending in {}{}", gestures_,
                       engine().now() / kTicksPerSecond, engine().scene.name, notes);
  }

  // Stops a first player by an exception from the middle of the gesture, then goes through the
  // exit panel and the menu and enters the level again in the same session, so that anything left
  // over from the first visit can show up.
  void leaveDuring(const Gesture& during) {
    struct Enough {};
    launch();
    enter(options_.level);
    Walkthrough lines = walkthroughOf(options_, options_.level);
    Player quitter(session_.hand());
    quitter.onMidway = [&](const Gesture& gesture) {
      // Matched by source and text, not by address, because `during` comes from another reading of
      // the walkthrough.
      if (gesture.source == during.source && gesture.text == during.text) throw Enough{};
    };
    try {
      quitter.play(lines);
    } catch (const Enough&) {
      // The exception cut the gesture short, so the finger has to be lifted before the visitor can
      // press anything.
      session_.hand().release();
    }

    visitor_.judgesHints = false;
    visit("exit");
    requireQuiet();
    visit("menu");
    enter(options_.level);
    // Only the first task is kept. `lines` is still whole, since play() was given a copy.
    lines.erase(endOfTask(lines, lines.front().task), lines.end());
    playScene(lines, "");
  }

 private:
  void visit(const std::string& screen) {
    visitor_.play(readWalkthrough({options_.walkthroughFolder / "shell" / (screen + ".txt")}));
  }

  void launch() {
    if (engine().preferences.getInt("accept") == 0) visit("consent");
    visit("menu");
  }

  void enter(int level) {
    const std::string scene = fmt::format("Level{}", level);
    Walkthrough lines;
    append(lines, {.name = scene + "Btn"}, "selection");
    append(lines, {.kind = Kind::Scene, .name = scene}, "selection");
    visitor_.play(lines);
  }

  // Replaces player_, so the reference returned by an earlier call is dead after the next one.
  Player& playScene(Walkthrough lines, const std::string& picturePrefix) {
    Hand& hand = session_.hand();
    if (options_.clumsyRuns > 0) {
      // gestures_ still holds the count from before this scene, so the first toddler gets the
      // plain seed. With seed 7 and 40 gestures behind it, the next gets 7 + 40 * 2^32, and a
      // repeated level is played differently.
      player_ = std::make_unique<Toddler>(hand, options_.seed + (gestures_ << 32U));
    } else {
      player_ = std::make_unique<Player>(hand);
      player_->byEye = options_.eye;
      player_->strict = options_.strict;
    }
    session_.lendCamera(*player_, picturePrefix);
    gestures_ += std::ranges::count_if(lines, &Gesture::touches);
    player_->play(std::move(lines));
    return *player_;
  }

  void playRound() {
    if (!options_.game) return playLevel(options_.level);
    for (int level = 1; level <= kLevels; ++level) playLevel(level);
    visitor_.watch(2);
  }

  void playLevel(int level) {
    const Walkthrough lines = walkthroughOf(options_, level);
    enter(level);
    Player& player = playScene(lines, options_.game ? fmt::format("level{}_", level) : "");
    // Without the button that ends the level there is no way on to another level or round, so this
    // is accepted only for one level played once.
    if (std::ranges::none_of(lines, endsLevel)) {
      if (!options_.game && options_.repeat == 1) return player.watch(kClosingSeconds);
      throw PlayFailure(fmt::format("the walkthrough of level {} does not end it", level));
    }
    requireQuiet();
    // Each level has to unlock the next: level 3 must set "Level4", and the last one, 4, sets
    // "LevelComp".
    const std::string reward = level == kLevels ? "LevelComp" : fmt::format("Level{}", level + 1);
    if (engine().preferences.getInt(reward) != 1) {
      throw PlayFailure(fmt::format("the level ended without setting \"{}\"", reward));
    }
  }

  void requireQuiet() const {
    const std::string clip = session_.ear().loopingEffect();
    if (!clip.empty()) throw PlayFailure(fmt::format("\"{}\" loops on after the level", clip));
  }

  const PlayOptions& options_;
  // Declared before visitor_, which is built on this session's hand.
  Session session_;
  Player visitor_;  // of the shell's screens
  std::unique_ptr<Player> player_;
  std::uint64_t gestures_ = 0;
};

}  // namespace

Outcome playOnce(const PlayOptions& options) {
  try {
    return {true, Tour(options).playAll()};
  } catch (const PlayFailure& failure) {
    return {false, failure.what()};
  }
}

Walkthrough leavingPoints(const PlayOptions& options) {
  Walkthrough lines = walkthroughOf(options, options.level);
  std::erase_if(lines, [](const Gesture& line) { return !line.touches() || endsLevel(line); });
  return lines;
}

Outcome leaveOnce(const PlayOptions& options, const Gesture& during) {
  try {
    Tour(options).leaveDuring(during);
    return {true, {}};
  } catch (const PlayFailure& failure) {
    return {false, failure.what()};
  }
}

}  // namespace tv
