/*
 * Picks flowers and pours bottles in the last level, then checks that finishing it is saved and
 * shown in the level selection. FlowerPerfume opens the flower sub-scene for the tests of single
 * steps. The final test builds its own games instead, because it has to close one and start
 * another on the same saved data.
 */
#include <gtest/gtest.h>

#include "levels/level4/l4_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

class FlowerPerfume : public LevelTest<L4Scene1, 4> {
 protected:
  FlowerPerfume() {
    stage.run(1);
    level().SubScene6.activate();
  }
};

TEST_F(FlowerPerfume, ABottleOpenedUnderAHeldFingerWaitsForANewPress) {
  struct Bottle {
    const char* name;
    const char* pouring;
  };
  for (const auto [name, pouring] :
       {Bottle{"BtlFrontPU6", "BtlPU6_Wait"}, Bottle{"almond-bottle", "AlmondBtl_Wait"}}) {
    SCOPED_TRACE(name);
    const Vec2 stand{1.64, 1.11};
    const Vec2 jarMouth{0, 1};
    const Object bottle = find(name);
    bottle.setPosition(stand);
    bottle.setTapEnabled(true);

    // The bottle is opened by a press that stays down. Moving that same finger to the jar must not
    // carry or pour it, and a fresh press must then do both.
    stage.press(stand);
    stage.run(0.5);
    stage.moveTo(jarMouth);
    stage.release();
    EXPECT_NEAR(lengthOf(bottle.position() - stand), 0, 0.001);
    EXPECT_TRUE(stage.ticksOf("sequence", pouring).empty());

    stage.carry(bottle, jarMouth);
    stage.release();
    EXPECT_EQ(stage.ticksOf("sequence", pouring).size(), 1);
  }
}

TEST_F(FlowerPerfume, AFlowerLetGoBesideItsOutlineGrowsOnItsStemAgain) {
  level().Sun_Wait();
  stage.run(8);
  const Object daisy = find("f2");
  const Vec2 stem = daisy.position();

  // The daisy is let go at the outline of f4 while its own is showing, so it is not counted and
  // returns to its stem.
  stage.carry(daisy, find("f4ReactBasket").position());
  EXPECT_TRUE(find("f2ReactBasket").shown());
  EXPECT_GT(daisy.order(), find("FlowerBasketFront").order());
  stage.release();

  EXPECT_EQ(level().count6, 0);
  EXPECT_NEAR(lengthOf(daisy.position() - stem), 0, 0.001);
  EXPECT_TRUE(find("Indcirclef2").shown());
  EXPECT_FALSE(find("f2ReactBasket").shown());
}

TEST_F(FlowerPerfume, TheLevelIsCompleteBeforeTheFanfare) {
  // No time is run after the button, so the saved value has to be written at once, before anything
  // that plays afterwards.
  level().Perfume6Comp_Btn();

  EXPECT_EQ(preferences().getInt("LevelComp"), 1);
  EXPECT_FALSE(level().MainPanel.active());
}

TEST(FinishedGame, EveryRoomIsCleanAndWearsItsMedalAlsoAfterARestart) {
  // Both rounds use this one folder, and it outlives both games. The first round finishes the
  // level and the second sets nothing, so its clean rooms and medals can only come from what was
  // saved.
  const ScratchFolder data;
  EngineConfig config = testConfig();
  config.dataFolder = data.path();

  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted);
    Game game{config};
    Stage stage{game.engine()};
    if (!restarted) {
      for (const char* unlocked : {"Level2", "Level3", "Level4"}) preferences().setInt(unlocked, 1);
      game.engine().openScene("Level4");
      auto* level = findComponent<L4Scene1>();
      level->SubScene6.activate();
      level->Perfume6Comp_Btn();
    }

    game.engine().openScene("LevelSelection");
    for (const std::string room : {"1", "2", "3", "4"}) {
      EXPECT_TRUE(game.engine().scene.findActive("L" + room + "ObjectsClean")) << room;
      EXPECT_TRUE(find("NewInd" + room).shown()) << room;
    }
  }
}

}  // namespace
}  // namespace tv
