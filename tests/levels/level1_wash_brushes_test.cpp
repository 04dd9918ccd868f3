#include <gmock/gmock.h>

#include "levels/level1/scene1_script.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::SizeIs;

// Level 1 with the soaking pop-up open.
class WashBrushes : public LevelTest<Scene1Script, 1> {
 protected:
  WashBrushes() {
    activate(level().SubScene1, level().SubScene2, level().SubScene3);
    find("p5").setScale({1, 1});
  }

  void bringDryer() {
    deactivate(level().Panel1);
    activate(level().p3);
    for (std::size_t brush = 0; brush < 4; ++brush) level().layBrushOnTowel(brush);
    stage.run(2);
  }
};

TEST_F(WashBrushes, SwishedBrushesStayInTheJarAndRestWhenLetGo) {
  level().DirtBrushesCleaning();
  stage.run(1);
  const Object brushes = find("waterReactB");

  stage.carry(brushes, {3, 2});
  stage.tick(20);
  EXPECT_NEAR(brushes.position().x, 0.27, 1e-4);
  EXPECT_EQ(brushes.position().y, 0);
  EXPECT_NE(find("Dbrush1").angle(), 0);
  EXPECT_EQ(find("Dirtwater").alpha(), 0);  // holding still is no stroke
  const Object bar = find("Bar2");

  stage.release();
  stage.tick(5);
  EXPECT_EQ(find("Dbrush1").angle(), 0);
  EXPECT_FALSE(find("MovBrushSound").playing());
  EXPECT_FALSE(bar.active());
}

TEST_F(WashBrushes, DryingSurvivesAReleaseAndCountsEachBrushOnce) {
  bringDryer();
  const auto blowOn = [&](const char* place, double seconds) {
    hold("dryer", find(place).position(), seconds);
  };

  blowOn("b2TReact", 0.7);
  EXPECT_GT(find("B2D1").alpha(), 0);
  EXPECT_FALSE(find("DryerSound4").playing());
  blowOn("b2TReact", 0.7);
  EXPECT_EQ(level().x10, 0.25);
  blowOn("b2TReact", 2);
  EXPECT_EQ(level().x10, 0.25);

  for (const char* place : {"b4TReact", "b1TReact", "b3TReact"}) blowOn(place, 1.5);
  stage.run(6);
  EXPECT_THAT(stage.ticksOf("sequence", "DryerOut_fun"), SizeIs(1));
  EXPECT_TRUE(find("LevelNext_Btn").active());
}

// Whatever the child must touch lies within this of the middle, on every screen.
constexpr float kReach = 3.15F;

TEST_F(WashBrushes, TheDryerDriesEachBrushWithAllOfItOnScreen) {
  bringDryer();
  for (const char* place : {"b1TReact", "b2TReact", "b3TReact", "b4TReact"}) {
    const Vec2 middle = find(place).position();
    stage.carry("dryer", middle);
    const Rect dryer = find("dryer").bounds();
    EXPECT_TRUE(DropTarget(place).holds(find("dryer"))) << place;
    EXPECT_GT(dryer.min.x, -kReach) << place;
    EXPECT_LT(dryer.max.x, kReach) << place;
    stage.release();
  }
}

TEST_F(WashBrushes, SwipeUpOnlyActsOnRelease) {
  const Object brushes = find("waterReactB");
  const Vec2 rest = brushes.position();
  makeDraggable<SwipeUpDS1>(brushes);
  find("Dbrush3").setAngle(20);

  stage.carry(brushes, {1, 1});
  EXPECT_EQ(brushes.position(), rest);

  stage.release();
  EXPECT_EQ(find("Dbrush3").angle(), 0);
  EXPECT_EQ(brushes.position(), Vec2(0, 0));
}

// The snapped brush is one thing: tapped on the table, it is on the craft mat and no longer on the
// table, until it comes back mended in its cup.
TEST_F(WashBrushes, ABrokenBrushLeavesTheTableForTheMat) {
  deactivate(level().SubScene1, level().SubScene2, level().SubScene3);
  activate(level().SubScene4);
  find("BrokenBrush1").setTapEnabled(true);
  stage.tap(find("BrokenBrush1").position());
  stage.run(2);
  EXPECT_FALSE(find("BrokenBrush1").shown());
  EXPECT_TRUE(find("BrokenB1P1").shown());
  EXPECT_TRUE(find("BrokenBrush2").shown());  // not yet on the mat
  EXPECT_FALSE(find("bhBrush1").shown());
}

}  // namespace
}  // namespace tv
