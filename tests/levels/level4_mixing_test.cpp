/*
 * Drives level 4's mixing part with scripted touches and the level's own Wait sequences, then
 * checks where things ended up and what the stage logged. The fixture first lets the level run,
 * then activates SubScene3 and takes the dusting cloth away, so a test has only to start the
 * sequence it needs.
 */
#include <gmock/gmock.h>

#include "engine/node.h"
#include "levels/level4/l4_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

class PerfumeMixing : public LevelTest<L4Scene1, 4> {
 protected:
  PerfumeMixing() {
    stage.run(1);
    level().SubScene3.activate();
    deactivate("DustingCloth");
  }
};

TEST_F(PerfumeMixing, AStrokeMadeByLettingGoMovesTheMarkerThoughItsBarIsGone) {
  level().Dropper_Wait();
  stage.run(3);
  const Object stick = find("MixStickPU3");
  stage.press(stick.position());
  const Object marker = find("Bar2DM");
  // The press and these three sweeps bring the count to 4 while the finger is still down, so
  // whatever the release adds comes after it.
  for (const float x : {-3.F, 3.F, -3.F}) stage.moveTo({x, -3});
  EXPECT_NEAR(lengthOf(stick.position() - Vec2{-0.92, -0.05}), 0, 0.001);
  ASSERT_EQ(level().stirring.count, 4);

  stage.release();
  stage.run(1);

  EXPECT_FALSE(marker.active());
  EXPECT_NEAR(marker.localPosition().x, 1.288, 0.001);
  EXPECT_FALSE(find("MixingSound").playing());
}

TEST_F(PerfumeMixing, TheJuiceStaysLevelAndSinksToTheSpoutOnlyWhileItPours) {
  const Object juice = find("BottledJuiceLevel");
  // A difference of world heights, so the check holds wherever the bottle stands.
  const auto aboveSpout = [&] {
    return juice.position().y - find("OrangeBtlParticle").position().y;
  };
  find("OrangeBtl").setAngle(111.311);
  stage.run(1);
  EXPECT_NEAR(angleOf(juice.node().world().xAxis), 0, 0.01);
  EXPECT_GT(aboveSpout(), 0.5);

  level().OrangeBtl_Wait();
  stage.run(3);
  EXPECT_NEAR(aboveSpout(), 0, 0.02);
}

TEST_F(PerfumeMixing, LeftoversBinnedInHasteAllCountAndOneFallsSilently) {
  find("Dustbin2").setPosition({-0.18, -2.59});
  L4Scene1::armLeftovers();
  stage.tick();
  for (const char* item : {"P15", "cap3", "P12", "cap1", "P14", "cap2"}) {
    stage.carry(item, {-0.18, -1.99});
    stage.release();
  }
  stage.run(2);

  EXPECT_EQ(stage.ticksOf("sequence", "PopUp4_fun").size(), 1);
  // Six things are dropped but five sounds start, while the closing sequence must still start
  // exactly once.
  EXPECT_EQ(stage.ticksOf("sound", "OBBoxSound", "play").size(), 5);
  EXPECT_NEAR(find("Dustbin2").scale().x, 1, 0.001);
  EXPECT_TRUE(find("LevelNext_Btn").active());
}

}  // namespace
}  // namespace tv
