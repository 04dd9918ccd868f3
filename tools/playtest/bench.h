#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/offscreen_canvas.h"

namespace tv {

// Times the game while it is played.
class Bench {
 public:
  using Clock = std::chrono::steady_clock;

  // `launch` is when the engine began to be made; the first scene is open by now. If the game is
  // traced, the bench also watches pop-ups open.
  Bench(Pixels screen, Clock::time_point launch);

  // One tick of the game; every fourth is drawn too.
  void tick();
  std::string report() const;

 private:
  void draw();

  struct Opening {
    long tick = 0;
    std::string scene;
    double slowestDraw = 0;
  };

  OffscreenCanvas canvas_;
  Frame frame_;
  // All in milliseconds.
  double firstFrame_ = 0;
  std::vector<double> ticks_;
  std::vector<double> draws_;
  std::map<std::string, double> slowestLoads_;
  double slowestDraw_ = 0;
  std::string slowestDrawAt_;
  // Shared with the trace, which outlives the bench.
  std::shared_ptr<std::vector<Opening>> popUps_ = std::make_shared<std::vector<Opening>>();
};

// What the process holds now.
std::string memoryInUse();

}  // namespace tv
