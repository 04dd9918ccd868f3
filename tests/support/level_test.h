#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "support/stage.h"

namespace tv {

// The whole game with one level open, before its first tick.
template <class Controller, int Number>
class LevelTest : public testing::Test {
 protected:
  LevelTest() { stage.open(R"({"include": "Level)" + std::to_string(Number) + R"("})"); }

  static Controller& level() { return *findComponent<Controller>(); }

  // Carries the object to `point`, lets go, and waits.
  void drop(const Named& object, Vec2 point, double thenWait) {
    stage.carry(object, point);
    stage.release();
    stage.run(thenWait);
  }

  // Carries the object to `point`, keeps it there, and lets go.
  void hold(const Named& object, Vec2 point, double seconds) {
    stage.carry(object, point);
    stage.run(seconds);
    stage.release();
  }

  Game game{testConfig()};
  Stage stage{game.engine()};
};

}  // namespace tv
