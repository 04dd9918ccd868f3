/*
 * Folds and sews the puff's ribbon at the sewing table of level 2, guarding against a step that
 * runs twice and a needle that is seen twice or not at all. Each test starts the step before its
 * own directly and waits for it to finish.
 */
#include <gmock/gmock.h>

#include "levels/level2/l2_scene1_s.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::SizeIs;

// Level 2 at the sewing table.
class PuffRibbon : public LevelTest<L2Scene1S, 2> {
 protected:
  PuffRibbon() { level().SubScene5.activate(); }
};

TEST_F(PuffRibbon, TwoQuickSwipesFoldItOnce) {
  level().Scissor2Cutting_Wait();
  stage.run(7);

  for (int swipe = 0; swipe < 2; ++swipe) {
    stage.press({0, 2});
    stage.moveTo({0, 0});
    stage.release();
  }
  // Both swipes come with no time between them, so the second falls into the fold that the first
  // began.
  EXPECT_THAT(stage.ticksOf("sequence", "strip1_fun"), SizeIs(1));
}

TEST_F(PuffRibbon, TheOneNeedleInSightFollowsTheFingerToTheSecondSeam) {
  const Object resting = find("threadNail");
  const Object held = find("threadNailReact1");
  const Object sewing = find("threadNailReact2");
  const auto inSight = [&] {
    std::vector<Object> needles{resting, held, sewing};
    std::erase_if(needles, [](const Object& needle) { return !needle.shown(); });
    return needles;
  };
  level().Thread1_Wait();
  stage.run(2);
  const Vec2 rest = resting.position();
  // The finger grips one needle object while another is the one in sight. Their distance at rest
  // is kept here, to check that the visible one follows at that same distance.
  const Vec2 apart = rest - held.position();

  stage.carry(held, {0, -3});
  EXPECT_EQ(inSight(), std::vector{resting});
  EXPECT_LT(lengthOf(resting.position() - (held.position() + apart)), 1e-3F);
  stage.release();
  stage.tick();
  EXPECT_EQ(inSight(), std::vector{resting});
  EXPECT_LT(lengthOf(resting.position() - rest), 1e-3F);

  stage.carry(held, sewing.position());
  stage.release();
  // For a moment the carried needle stays in sight at the seam, and only then does the sewing one
  // take over. Checking both moments catches a gap or a double.
  EXPECT_EQ(inSight(), std::vector{resting});
  EXPECT_GT(lengthOf(resting.position() - rest), 0.5F);  // it stays where it was put
  stage.run(0.2);
  EXPECT_EQ(inSight(), std::vector{sewing});
}

}  // namespace
}  // namespace tv
