#include <gtest/gtest.h>

#include "levels/level2/l2_scene1_s.h"
#include "support/level_test.h"

namespace tv {
namespace {

// The palette is open, every slot has its glitter, and the oil bottle sets off.
class EyeShadowOil : public LevelTest<L2Scene1S, 2> {
 protected:
  EyeShadowOil() {
    level().SubScene4.activate();
    level().RedKitOpen_btn();
    stage.run(3);
    for (const char* glitter : kGlitter) find(glitter).setScale({1, 1});
    level().bringOil();
  }

  static constexpr std::array kGlitter{"PourEyeSRed1", "PourEyeSYellow2", "PourEyeSGreen3",
                                       "PourEyeSPurple4"};
};

TEST_F(EyeShadowOil, AGrabWhileTheBottleSlidesInDoesNotStrandIt) {
  const Object bottle = find("ESOilBtl");
  stage.run(0.35);
  stage.press(bottle.position());
  stage.run(1);
  stage.release();

  EXPECT_NEAR(lengthOf(bottle.localPosition() - Vec2{2.71, -1.29}), 0, 0.001);
  EXPECT_TRUE(bottle.get<L2PopUp4Drag>());
}

TEST_F(EyeShadowOil, EachSlotTakesOneDropAndTheStickWaitsForAllFour) {
  stage.run(0.5);
  for (const int slot : {2, 2, 0, 3, 0, 1}) {
    EXPECT_FALSE(find("MixStickPu4Ind").shown());
    drop("ESOilBtl", find(kGlitter.at(slot)).position(), 4);
  }

  EXPECT_EQ(level().c4, 4);
  EXPECT_TRUE(find("MixStickPu4Ind").shown());
  EXPECT_FALSE(find("ESOilBtl").get<L2PopUp4Drag>());
}

}  // namespace
}  // namespace tv
