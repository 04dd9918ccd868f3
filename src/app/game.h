#pragma once

#include "engine/engine.h"

namespace tv {

// The engine with everything of this game wired into it. No scene is open yet.
class Game {
 public:
  explicit Game(EngineConfig config);

  Engine& engine() { return engine_; }
  // Opens the scene at build index 0.
  void launch() { engine_.openScene(engine_.buildOrder.front()); }

 private:
  Engine engine_;
};

}  // namespace tv
