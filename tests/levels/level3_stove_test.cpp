/*
 * Stirs the pot and the gloss and scrapes powder with the knife in level 3, to check that loops
 * and sounds end when they should and that progress is kept. Both stirring tests share one helper,
 * which takes the stroke counter and the name of the looping step to watch.
 */
#include <gtest/gtest.h>

#include "levels/level3/l3_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

class Mixing : public LevelTest<L3Scene1, 3> {
 protected:
  // The stick is let go one stroke short of the first milestone, and its jump back makes that one.
  void expectStillAtTheFirstMilestone(StrokeCounter& counter, const char* loop) {
    stage.carry(counter.tool, {0, 1});
    stage.run(1);
    counter.count = 6;
    stage.release();
    stage.run(0.5);
    ASSERT_EQ(counter.count, 7);
    const auto rounds = stage.ticksOf("step", loop).size();
    // A loop that never ran would also stay at the same count, so at least one round is required
    // first.
    ASSERT_GT(rounds, 0U);

    stage.run(2);
    EXPECT_EQ(stage.ticksOf("step", loop).size(), rounds);
  }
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

TEST_F(Mixing, TheKnifeKeepsItsProgressAndIsHeardUntilThePowderIsGone) {
  level().SubScene4.activate();
  level().ESKitPU4_Wait();
  stage.run(1);
  const Vec2 powder = find("KitPinkPowder").position();

  stage.carry("KnifePU4", powder);
  // The scraping takes 149 ticks before the release and 51 after it, 200 besides those of the two
  // carries. Had the release thrown the progress away, the sequence could not start at the end of
  // the second hold.
  stage.tick(149);
  EXPECT_TRUE(find("KnifeScratchSound").playing());
  stage.release();
  EXPECT_FALSE(find("KnifeScratchSound").playing());

  stage.carry("KnifePU4", powder);
  stage.tick(50);
  EXPECT_TRUE(stage.ticksOf("sequence", "KnifePU4_Wait").empty());
  stage.tick();
  EXPECT_EQ(stage.ticksOf("sequence", "KnifePU4_Wait").size(), 1U);
  EXPECT_GE(find("BowlESPowder").alpha(), 1);
}

}  // namespace
}  // namespace tv
