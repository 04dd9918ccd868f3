/*
 * Measures how long the game's ticks, draws and scene loads take while it is played, and reads the
 * process's memory use. Each tick is timed alone, unless it changes the scene: then the tick and
 * the first frame of the new scene count together as a load. Draws are timed separately, and also
 * charged to a pop-up that opened within the last second. The report sums up what has been
 * gathered so far.
 */
#include "playtest/bench.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/engine.h"
#include "engine/ticks.h"

namespace tv {
namespace {

constexpr std::size_t kTicksPerDraw = 4;

double millisecondsSince(Bench::Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Bench::Clock::now() - start).count();
}

// Takes a copy, as it has to sort. Of 200 times it picks the ones at index 100 and 198; with 100
// or fewer, the 99th percentile is the slowest itself.
std::string spreadOf(std::vector<double> times) {
  if (times.empty()) return "none";
  std::ranges::sort(times);
  return fmt::format("median {:.3f} ms, 99th percentile {:.3f} ms, slowest {:.1f} ms, of {}",
                     times[times.size() / 2], times[times.size() * 99 / 100], times.back(),
                     times.size());
}

// The key includes its colon. The kernel gives these values in kB, so "VmHWM: 20480 kB" becomes
// 20; stod skips the spaces before the number and stops at the unit. A missing key gives 0.
double statusMebibytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  return 0;
}

}  // namespace

Bench::Bench(Pixels screen, Clock::time_point launch) : canvas_(screen) {
  engine().compose(frame_);
  canvas_.draw(frame_);
  firstFrame_ = millisecondsSince(launch);

  // Only the trace tells when a pop-up opens, and listening would slow every tick of a game that
  // is not traced anyway.
  if (!engine().traceSink) return;
  // Wraps the sink that was there, which still gets every event first. The lambda holds the shared
  // list and not the bench, so it can go on running after the bench is gone.
  engine().traceSink = [popUps = popUps_,
                        record = std::move(engine().traceSink)](const TraceEvent& event) {
    record(event);
    if (event.kind == "sequence" && event.name == "growPopUp") {
      popUps->push_back({.tick = event.tick, .scene = engine().scene.name});
    }
  };
}

void Bench::tick() {
  // A copy, because the tick may change the scene's name.
  const std::string scene = engine().scene.name;
  const auto start = Clock::now();
  engine().tick();
  if (engine().scene.name == scene) {
    ticks_.push_back(millisecondsSince(start));
    if (ticks_.size() % kTicksPerDraw == 0 || canvas_.loading()) draw();
    // Pictures that are decoded ahead of need get the time that they would have in a real game.
    if (canvas_.loading()) {
      std::this_thread::sleep_until(start + std::chrono::duration<float>(kTickSeconds));
    }
    return;
  }
  // A scene has loaded when it can be seen.
  engine().compose(frame_);
  canvas_.draw(frame_);
  double& slowest = slowestLoads_[engine().scene.name];
  slowest = std::max(slowest, millisecondsSince(start));
}

void Bench::draw() {
  const auto start = Clock::now();
  engine().compose(frame_);
  canvas_.draw(frame_);
  draws_.push_back(millisecondsSince(start));
  // The latest pop-up alone is charged, even if an earlier one opened in the same second.
  if (!popUps_->empty() && engine().now() - popUps_->back().tick <= kTicksPerSecond) {
    popUps_->back().slowestDraw = std::max(popUps_->back().slowestDraw, draws_.back());
  }
  if (draws_.back() < slowestDraw_) return;
  slowestDraw_ = draws_.back();
  slowestDrawAt_ = fmt::format("tick {}, in {}", engine().now(), engine().scene.name);
}

std::string Bench::report() const {
  std::string text = fmt::format("first frame: {:.0f} ms\n", firstFrame_);
  for (const auto& [scene, time] : slowestLoads_) {
    text += fmt::format("load and first frame of {}: {:.0f} ms\n", scene, time);
  }
  text += fmt::format("tick: {}\ndraw: {}\nslowest draw: {}\n", spreadOf(ticks_), spreadOf(draws_),
                      slowestDrawAt_);
  // Without a trace the list stays empty and the line is left out; the median below needs at least
  // one entry.
  if (!popUps_->empty()) {
    std::vector<double> slowest;
    for (const Opening& opening : *popUps_) slowest.push_back(opening.slowestDraw);
    std::ranges::sort(slowest);
    const auto worst = std::ranges::max_element(*popUps_, {}, &Opening::slowestDraw);
    text += fmt::format(
        "slowest draw in the second after a pop-up opens: median {:.1f} ms, slowest {:.1f} ms "
        "(tick {}, in {}), of {}\n",
        slowest[slowest.size() / 2], slowest.back(), worst->tick, worst->scene, slowest.size());
  }
  return text + fmt::format("peak memory: {:.0f} MiB", statusMebibytes("VmHWM:"));
}

std::string memoryInUse() {
  // Blocks that malloc maps directly are not part of uordblks, so hblkhd is added.
  const struct mallinfo2 heap = mallinfo2();
  return fmt::format("{} KiB allocated, {:.1f} MiB resident", (heap.uordblks + heap.hblkhd) / 1024,
                     statusMebibytes("VmRSS:"));
}

}  // namespace tv
