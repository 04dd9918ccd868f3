/*
 * Works through the mascara steps of level 3, with the cap, the spoon, the water jug and the bowl.
 * Each test opens its pop-up or sub-scene and waits for the things to arrive before it touches
 * them. Most read positions and visibility from the objects, but the cap's test composes a whole
 * frame, because an object can be active and still not be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/drawing.h"
#include "levels/level3/l3_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

class OvenAndMascara : public LevelTest<L3Scene1, 3> {
 protected:
  // Only a copy of the camera is made taller, so the level's own view is unchanged. The frame is
  // composed from the topmost parent, so that everything which could cover or clip the object
  // takes part, and the object counts as drawn if a batch uses its sprite.
  static bool drawnOnATallScreen(const Object& object) {
    Camera tall = camera();
    tall.orthographicSize = 7.15F;
    Object top = object;
    while (top.parent()) top = top.parent();
    Frame frame;
    composeFrame(top.node(), tall, 0, frame);
    return std::ranges::count(frame.batches, &object.sprite(), &Batch::sprite) > 0;
  }
};

TEST_F(OvenAndMascara, TheParkedCapIsOutOfSight) {
  level().PopUp5_fun();
  stage.run(4);
  const Object cap = find("CapPU5");
  // Seeing the cap here shows that the helper can find it, which gives the later negative answer
  // its meaning.
  EXPECT_TRUE(drawnOnATallScreen(cap));

  stage.tap(cap.position());
  stage.run(3);
  level().bringFlower();
  stage.run(2);
  ASSERT_NEAR(cap.position().y, 6.58, 0.01);
  EXPECT_FALSE(drawnOnATallScreen(cap));
}

TEST_F(OvenAndMascara, TheEmptySpoonGivesTheBowlNothing) {
  level().SubScene5.activate();
  level().CleaningBrush_PU5();
  stage.run(4);
  const Object spoon = find("SpoonPU5");
  const Vec2 rest = spoon.position();

  stage.carry(spoon, {0, 0.1});
  stage.run(1);
  // The spoon does reach the bowl, so the bowl stays empty because of the spoon and not because of
  // a missed move.
  EXPECT_NEAR(spoon.position().y, 0.1, 0.02);
  stage.release();
  EXPECT_FALSE(find("BowlLiquid").shown());
  EXPECT_NEAR(spoon.position().y, rest.y, 0.001);
}

// The jug's dashed outline shows where to hold it while it waits, and not a moment after it pours.
TEST_F(OvenAndMascara, TheJugsPlaceShowsOnlyWhileTheJugWaits) {
  level().PopUp6_fun();
  stage.run(4);
  const Object place = find("JugPlace");
  ASSERT_TRUE(place.shown());

  stage.carry("WaterJug", {3, 3});
  stage.release();
  stage.run(0.5);
  EXPECT_TRUE(place.shown()) << "a jug that is let go elsewhere waits again";

  drop("WaterJug", place.bounds().centre(), 0.1);
  EXPECT_FALSE(place.shown());
}

TEST_F(OvenAndMascara, TheBowlOnlyRocksSidewaysAndSettlesWhenLetGo) {
  level().PopUp6_fun();
  stage.run(4);
  level().Mascara1_Wait();
  stage.run(0.5);
  const Object bowl = find("BowlWaterReact");

  stage.carry(bowl, {2, 2});
  stage.run(0.2);
  // The finger pulls to (2, 2), but the bowl may only turn: its position holds while its angle
  // changes.
  EXPECT_FLOAT_EQ(bowl.position().x, 0.06);
  EXPECT_FLOAT_EQ(bowl.position().y, -0.86);
  EXPECT_NE(find("MascaraBowl").angle(), 0);

  stage.release();
  stage.run(0.2);
  EXPECT_EQ(find("MascaraBowl").angle(), 0);
}

}  // namespace
}  // namespace tv
