/*
 * Takes the first brush's sponge through its squirts and its scrubbing at the sink of Level 1. The
 * fixture opens the pop-up by hand and starts the sponge's waiting step; each drop then holds an
 * object at a point for three seconds, and the record of steps shows what it set off.
 */
#include <gmock/gmock.h>

#include "levels/level1/scene1_script.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Level 1 at the sink, with the sponge in it and the first bottle waiting.
class BrushSponges : public LevelTest<Scene1Script, 1> {
 protected:
  BrushSponges() {
    level().SubScene5.activate();
    find("PopUp5").setScale({1, 1});
    level().Sponge1_Wait();
    stage.run(1);
  }

  void dropOn(const char* object, Vec2 point) { hold(object, point, 3); }
};

TEST_F(BrushSponges, ADropWhereBothTargetsOverlapSquirtsOnce) {
  // Lies inside both targets, so one drop could set off both squirts. The first drop must give the
  // first alone, and the second drop the other.
  const Vec2 both{-0.2, -1.2};
  ASSERT_TRUE(find("liquid1b1").bounds().contains(both));
  ASSERT_TRUE(find("liquid2b1").bounds().contains(both));

  dropOn("bottleb1", both);
  EXPECT_TRUE(find("liquid1b1").shown());
  EXPECT_THAT(stage.ticksOf("step", "b1Liquid2_Wait"), IsEmpty());

  dropOn("bottleb1", both);
  EXPECT_TRUE(find("liquid2b1").shown());
  EXPECT_THAT(stage.ticksOf("step", "b1Liquid1_Wait"), SizeIs(1));
}

TEST_F(BrushSponges, ScrubbingCountsOnlyOnTheSpongeAndSurvivesARelease) {
  const Vec2 sponge = find("Brush1SpongeSink").position();
  for (const char* object : {"bottleb1", "bottleb1", "b1SpIn"}) dropOn(object, sponge);

  dropOn("b1SpongeClean", {2, 2});
  EXPECT_EQ(find("liquid1b1").alpha(), 1);

  dropOn("b1SpongeClean", sponge);
  EXPECT_FALSE(find("BubbleParticles").playing());
  EXPECT_THAT(stage.ticksOf("step", "Tap_Wait"), IsEmpty());

  // Three seconds were not enough above; three more finish the job because the progress outlives
  // the release.
  dropOn("b1SpongeClean", sponge);
  EXPECT_THAT(stage.ticksOf("step", "Tap_Wait"), SizeIs(1));
}

}  // namespace
}  // namespace tv
