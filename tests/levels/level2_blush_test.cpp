/*
 * Foams and stirs the blush in level 2, checking that each squirt is accepted only on its own side
 * of the pan and that the progress marker is not left behind. The fixture opens the kit directly
 * and offers the foam. The stirring test has to place both squirts, right and then left, before
 * the stick can be used.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "levels/level2/l2_scene1_s.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Level 2 with the blush kit open and the foam at hand.
class Blush : public LevelTest<L2Scene1S, 2> {
 protected:
  Blush() {
    level().SubScene7.activate();
    find("PopUp7").setScale({1, 1});
    level().BlushKitPu7.activate();
    level().offerFoam();
    stage.run(0.5);
  }

  void foamAt(Vec2 point) { drop("SprayPu7", point, 3); }

  static constexpr Vec2 kLeftOfPan{-1, -0.7};
  static constexpr Vec2 kRightOfPan{1, -0.7};
};

TEST_F(Blush, EachSquirtHasItsOwnSideOfThePan) {
  foamAt(kLeftOfPan);
  EXPECT_THAT(stage.ticksOf("sequence", "Sray1_Wait"), IsEmpty());

  foamAt(kRightOfPan);
  foamAt(kRightOfPan);
  EXPECT_THAT(stage.ticksOf("sequence", "Sray1_Wait"), SizeIs(1));
  EXPECT_THAT(stage.ticksOf("sequence", "Sray2_Wait"), IsEmpty());

  foamAt(kLeftOfPan);
  EXPECT_THAT(stage.ticksOf("sequence", "Sray2_Wait"), SizeIs(1));
}

TEST_F(Blush, TheMarkerReachesAMilestoneWhileTheStickIsLetGo) {
  foamAt(kRightOfPan);
  foamAt(kLeftOfPan);
  // From two strokes, the move to the left is the third, the sweep to the right the fourth and the
  // jump back the fifth. The finger goes far outside the pan, yet the stick stops at the two
  // limits checked here.
  level().helper1.count = 2;

  stage.carry("MixStickPu7", {-3, -3});
  EXPECT_LT(glm::distance(find("MixStickPu7").position(), Vec2(-0.72, 0.75)), 0.001);
  stage.moveTo({3, 3});
  EXPECT_LT(glm::distance(find("MixStickPu7").position(), Vec2(0.92, 1.5)), 0.001);

  stage.release();  // its jump back is the fifth stroke
  stage.run(3);
  EXPECT_EQ(level().helper1.count, 5);
  EXPECT_NEAR(find("BKPowder2").alpha(), 0.35, 0.01);

  stage.press(find("MixStickPu7").position());
  EXPECT_NEAR(find("Bar2DM").localPosition().x, 1.34, 0.01);
}

}  // namespace
}  // namespace tv
