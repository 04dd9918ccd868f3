/*
 * Plays the zip repair of level 2 by finger, from closing the gaps with the nipper, through gluing
 * and drying, to the swipe that opens the zip. Later stages are reached by calling the level's own
 * steps, such as offerGlue and DryGlue_Wait, and letting time run until their objects are ready.
 * After that the tests touch only the stage, and read the outcome from the found objects and from
 * the record of started sequences. BagZip opens the close-up, and FanOverTheZip builds on it by
 * really gluing the zip, so its tests start with a coat that can fade.
 */
#include <gmock/gmock.h>

#include "levels/level2/l2_scene1_s.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Level 2 with the bag's zip in close-up.
class BagZip : public LevelTest<L2Scene1S, 2> {
 protected:
  BagZip() {
    level().Bag_Btn();
    stage.run(1.5);
  }

  // The finger goes down at (-2, 1) and jumps by the given amount in one move, so the swipe is
  // judged by its two ends.
  void swipe(Vec2 by) {
    stage.press({-2, 1});
    stage.moveTo(Vec2{-2, 1} + by);
    stage.release();
  }
};

// The second gap is tried first, and the nipper must be back at exactly its old place with no time
// run after the release. At the first gap the finger is never lifted: arriving there is enough to
// close it and bring on the hand for the next.
TEST_F(BagZip, OnlyTheNextGapTakesTheNipper) {
  const Vec2 rest = find("NipperToolClose").position();
  stage.carry("NipperToolClose", find("zipStep2").position());
  stage.release();
  EXPECT_EQ(find("NipperToolClose").position(), rest);
  EXPECT_TRUE(find("ZipStep1Ind").shown());

  stage.carry("NipperToolClose", find("zipStep1").position());
  stage.run(2);
  EXPECT_FALSE(find("zipStep1").shown());
  EXPECT_TRUE(find("zipStep2").shown());
  EXPECT_TRUE(find("ZipStep2Ind").shown());
}

// The bottle is held 0.2 to the right first, where nothing may flow, and then at -0.1, over the
// zip. The gluing is split into two holds to show that progress survives a release: 99 ticks, then
// 177 more and one last, 277 besides those the moves themselves take.
TEST_F(BagZip, GlueFlowsOnlyOnTheZipAndEndsOneStepAfterHalfAlpha) {
  level().offerGlue();
  stage.run(1.5);

  stage.carry("glue-bottle", {0.2, 0});
  EXPECT_EQ(find("glue").alpha(), 0);
  EXPECT_TRUE(find("GlueInd").shown());

  stage.moveTo({-0.1, 0});
  stage.tick(99);
  EXPECT_TRUE(find("GlueApplySound").playing());
  stage.release();
  EXPECT_FALSE(find("GlueApplySound").playing());

  stage.carry("glue-bottle", {-0.1, 0});
  stage.tick(177);
  // The bar is all but full one tick before the end, while the sequence that ends the gluing has
  // not started. Checking both sides of that tick pins the length exactly.
  EXPECT_NEAR(find("BarFront1").scale().x, 0.998, 0.001);
  EXPECT_THAT(stage.ticksOf("sequence", "Glue_Wait"), IsEmpty());
  stage.tick();
  EXPECT_THAT(stage.ticksOf("sequence", "Glue_Wait"), SizeIs(1));
  EXPECT_FALSE(find("GlueApplySound").playing());
}

TEST_F(BagZip, TheSquelchDiesAwayWhenTheGlueIsHeldOffTheZip) {
  level().offerGlue();
  stage.run(1.5);
  stage.carry("glue-bottle", {-0.1, 0});
  // Without this the last check would also pass if the sound had never started.
  ASSERT_TRUE(find("GlueApplySound").playing());

  stage.moveTo({0.2, 0});
  stage.run(2);
  EXPECT_FALSE(find("GlueApplySound").playing());
}

// The glue is on, and the fan waits to dry it.
class FanOverTheZip : public BagZip {
 protected:
  FanOverTheZip() {
    // The hands of what the close-up skipped: the level's first task and the zip's first gap.
    find("DrawerInd").hide();
    find("ZipStep1Ind").hide();
    level().offerGlue();
    stage.run(1.5);
    stage.carry("glue-bottle", {-0.1, 0});
    // A single hold of 280 ticks outlasts the 277 that the gluing test spends in two, so the coat
    // is finished before the bottle is let go. The two seconds after it give the fan time to
    // arrive.
    stage.tick(280);
    stage.release();
    stage.run(2);
  }

  // Presses the fan at `grip`, measured from its hinge, and holds that point at `point` a while.
  void fanAt(Vec2 grip, Vec2 point) {
    const Object fan = find("glue1");
    const Vec2 hinge{fan.bounds().max.x - 0.15F, fan.position().y};
    stage.press(hinge + grip);
    stage.moveTo(point);
    stage.tick(30);
  }
};

TEST_F(FanOverTheZip, ItDriesTheGlueWhereverItIsHeldOverTheZipOrFansItFromTheRight) {
  const Vec2 coat = find("glue").position();
  const Vec2 coatsRightEdge = coat + Vec2{0.34, 0};
  const Object fan = find("glue1");
  // The tips are taken to be 0.3 to the right of the fan's position and the hinge 0.15 inside its
  // right edge. With the hinge held this far to the right of the coat's edge, the tips just reach
  // that edge.
  const float hingeToTips = fan.bounds().max.x - 0.15F - fan.position().x - 0.3F;

  struct Hold {
    const char* how;
    Vec2 grip;   // from the hinge
    Vec2 point;  // where the gripped point goes
  };
  const Hold holds[] = {
      {"by its hinge, the hinge over the zip", {0, 0}, coat},
      {"by its blades, the blades over the zip", {-0.9F, 0}, coat},
      {"with its tips at the zip's edge", {0, 0}, coatsRightEdge + Vec2{hingeToTips, 0}},
      {"from well to the right", {0, 0}, coatsRightEdge + Vec2{hingeToTips + 1.1F, 1}},
  };
  for (const Hold& hold : holds) {
    // The coat is not renewed between the holds, so each one is compared with what the last left.
    // All four together must not dry it completely, or a later hold would have nothing to lower.
    const float before = find("glue").alpha();
    fanAt(hold.grip, hold.point);
    EXPECT_LT(find("glue").alpha(), before) << hold.how;
    stage.release();
  }
}

TEST_F(FanOverTheZip, HeldWhereItRestsItDriesNothingAndItsHandComesBackWhenItIsPutDown) {
  const float glued = find("glue").alpha();
  // The coat has to be there, or an alpha that stays the same would prove nothing.
  ASSERT_GE(glued, 0.5);
  const Object fan = find("glue1");
  // The target is the very point that was gripped, so the fan is held but does not move.
  fanAt({-0.9F, 0}, Vec2{fan.bounds().max.x - 0.15F - 0.9F, fan.position().y});
  EXPECT_EQ(find("glue").alpha(), glued);
  stage.release();

  fanAt({-0.9F, 0}, find("glue").position());
  stage.release();
  stage.run(0.5);
  EXPECT_FALSE(find("GlueDryInd").shown());
  EXPECT_TRUE(find("GlueDryCue").shown());

  fanAt({-0.9F, 0}, find("glue").position());
  EXPECT_FALSE(find("GlueDryCue").shown());
  stage.tick(300);
  EXPECT_THAT(stage.ticksOf("sequence", "DryGlue_Wait"), SizeIs(1));
  stage.release();
  stage.run(0.5);
  EXPECT_FALSE(find("GlueDryCue").shown());
}

TEST_F(BagZip, OnlyADownSwipeOnTheDryZipOpensIt) {
  level().offerGlue();
  stage.run(1.5);
  // This swipe has the right direction but comes before the glue is dry, and the empty record
  // below covers it too.
  swipe({0, -2});
  level().DryGlue_Wait();
  stage.run(0.5);

  // A mere tap, an upward swipe and a slanting one that goes as far sideways as down must all be
  // refused.
  for (const Vec2 by : {Vec2{0, 0}, Vec2{0, 2}, Vec2{2, -2}}) swipe(by);
  EXPECT_THAT(stage.ticksOf("sequence", "ZipOpen_fun"), IsEmpty());

  // Leaning 0.5 sideways over 2 down is still a down swipe. The second swipe must not start the
  // opening again.
  swipe({0.5, -2});
  swipe({0, -2});
  EXPECT_THAT(stage.ticksOf("sequence", "ZipOpen_fun"), SizeIs(1));
}

TEST_F(BagZip, TheSliderRunsDownWithTheFingerAndBackUpIfTheZipStaysShut) {
  level().offerGlue();
  stage.run(1.5);
  level().DryGlue_Wait();
  stage.run(0.5);
  const Object slider = find("bag-zip");
  const float shut = slider.position().y;

  stage.press({-2, 1});
  stage.moveTo({-2, 2});  // upwards: it cannot go higher
  EXPECT_FLOAT_EQ(slider.position().y, shut);
  stage.moveTo({-2, 0.2});
  // The slider moves by as much as the finger has gone below its starting point: from 1 to 0.2 is
  // 0.8.
  EXPECT_NEAR(slider.position().y, shut - 0.8, 0.001);
  stage.moveTo({-0.5, 0.2});  // sideways, so that the swipe does not count
  stage.release();
  EXPECT_FLOAT_EQ(slider.position().y, shut);

  stage.press({-2, 1});
  stage.moveTo({-2, -9});  // far below the zip's end
  // The finger is 10 below its start, but the slider stops at -0.42 within its parent, and it must
  // still be there after the zip has opened.
  EXPECT_NEAR(slider.localPosition().y, -0.42, 0.001);
  stage.release();
  stage.run(0.5);
  EXPECT_THAT(stage.ticksOf("sequence", "ZipOpen_fun"), SizeIs(1));
  EXPECT_NEAR(slider.localPosition().y, -0.42, 0.001);
}

}  // namespace
}  // namespace tv
