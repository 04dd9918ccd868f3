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

  void swipe(Vec2 by) {
    stage.press({-2, 1});
    stage.moveTo(Vec2{-2, 1} + by);
    stage.release();
  }
};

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
  ASSERT_TRUE(find("GlueApplySound").playing());

  stage.moveTo({0.2, 0});
  stage.run(2);
  EXPECT_FALSE(find("GlueApplySound").playing());
}

TEST_F(BagZip, OnlyADownSwipeOnTheDryZipOpensIt) {
  level().offerGlue();
  stage.run(1.5);
  swipe({0, -2});
  level().DryGlue_Wait();
  stage.run(0.5);

  for (const Vec2 by : {Vec2{0, 0}, Vec2{0, 2}, Vec2{2, -2}}) swipe(by);
  EXPECT_THAT(stage.ticksOf("sequence", "ZipOpen_fun"), IsEmpty());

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
  EXPECT_NEAR(slider.position().y, shut - 0.8, 0.001);
  stage.moveTo({-0.5, 0.2});  // sideways, so that the swipe does not count
  stage.release();
  EXPECT_FLOAT_EQ(slider.position().y, shut);

  stage.press({-2, 1});
  stage.moveTo({-2, -9});  // far below the zip's end
  EXPECT_NEAR(slider.localPosition().y, -0.42, 0.001);
  stage.release();
  stage.run(0.5);
  EXPECT_THAT(stage.ticksOf("sequence", "ZipOpen_fun"), SizeIs(1));
  EXPECT_NEAR(slider.localPosition().y, -0.42, 0.001);
}

}  // namespace
}  // namespace tv
