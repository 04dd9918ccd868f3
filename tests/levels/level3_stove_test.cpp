#include <gtest/gtest.h>

#include "app/game.h"
#include "levels/level3/l3_scene1.h"
#include "support/stage.h"

namespace tv {
namespace {

class Mixing : public testing::Test {
 protected:
  Mixing() { stage.open(R"({"include": "Level3"})"); }

  static L3Scene1& level() { return *findComponent<L3Scene1>(); }

  // The stick is let go one stroke short of the first milestone, and its jump back makes that one.
  void expectStillAtTheFirstMilestone(StrokeCounter& counter, const char* loop) {
    stage.carry(counter.tool, {0, 1});
    stage.run(1);
    counter.count = 6;
    stage.release();
    stage.run(0.5);
    ASSERT_EQ(counter.count, 7);
    const auto rounds = stage.ticksOf("step", loop).size();
    ASSERT_GT(rounds, 0U);

    stage.run(2);
    EXPECT_EQ(stage.ticksOf("step", loop).size(), rounds);
  }

  Game game{testConfig()};
  Stage stage{game.engine()};
};

TEST_F(Mixing, ThePotStopsSwayingWhenTheStickIsLetGoAtAMilestone) {
  activate(level().SubScene3, level().PopUp3);
  level().StoveButtonUp1_btn();
  stage.run(1);
  expectStillAtTheFirstMilestone(level().helper3, "Mixture1PU3Flip_fun");
}

TEST_F(Mixing, TheGlossStopsSwayingWhenTheStickIsLetGoAtAMilestone) {
  level().SubScene4.activate();
  level().KnifePU4_Wait();
  stage.run(3);
  expectStillAtTheFirstMilestone(level().helper5, "MixturePU4Flip_fun");
}

}  // namespace
}  // namespace tv
