#pragma once

#include "ads/stand_ins/stand_ins.h"
#include "engine/engine.h"

namespace tv {

// The engine with everything of this game wired into it. No scene is open yet.
class Game {
 public:
  // Without an HTTP client, which must outlive it, the game never touches the network.
  explicit Game(EngineConfig config, HttpClient* http = nullptr);

  Engine& engine() { return engine_; }
  // Opens the scene at build index 0.
  void launch() { engine_.openScene(engine_.buildOrder.front()); }

 private:
  VantrelStudio::StandIns adNetworks_;
  VantrelStudio::AdServices adServices_;
  Engine engine_;
};

}  // namespace tv
