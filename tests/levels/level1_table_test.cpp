#include <gmock/gmock.h>

#include "levels/level1/basket.h"
#include "levels/level1/scene1_script.h"
#include "support/level_test.h"

namespace tv {
namespace {

class VanityTable : public LevelTest<Scene1Script, 1> {
 protected:
  VanityTable() { stage.run(0.5); }

  // The second squashes the basket just as the first settles in it.
  void expectPackedTrue(const char* first, const char* second, float scale, Vec2 landing) {
    const Vec2 place = find(first).parent().position() + landing;
    drop(first, kBasketMouth.centre(), 0.45);
    drop(second, kBasketMouth.centre(), 2);

    EXPECT_EQ(find(first).parent(), find("brushbox"));
    EXPECT_NEAR(find(first).scale().x, scale, 0.001);
    EXPECT_NEAR(lengthOf(find(first).position() - place), 0, 0.001);
  }
};

TEST_F(VanityTable, ABrushKeepsItsSizeAndPlaceWhenTheNextDropSquashesTheBasket) {
  level().BrushBox_Wait();
  stage.run(1);
  deactivate("brushHolder", "brushHoldT2");
  expectPackedTrue("b1", "b2", 1, {-0.41, 1.53});
}

TEST_F(VanityTable, ASpongeKeepsItsSizeAndPlaceWhenTheNextDropSquashesTheBasket) {
  level().SubScene6.activate();
  deactivate("brushHolder", "brushHoldT2");
  find("brushbox").setLocalPosition(kBasketOnTable);
  makeDraggable<L1PopUp6Drag>("Sponge1", "Sponge2");
  expectPackedTrue("Sponge1", "Sponge2", 0.8, {-3.37, 2.63});
}

TEST_F(VanityTable, ABoxLetGoTooSoonLiesAsItDid) {
  drop("brushHoldT2", find("bhT2").position(), 0.2);
  const Object box = find("box2");
  const Vec2 rest = box.position();

  stage.carry(box, {0, 0});
  EXPECT_TRUE(find("box2Hint").shown());
  EXPECT_FALSE(find("shadow").shown() || find("circleInd3").shown());

  stage.release();
  EXPECT_EQ(box.position(), rest);
  EXPECT_EQ(box.order(), 7);
  EXPECT_FALSE(find("box2Hint").shown());
  EXPECT_TRUE(find("shadow").shown() && find("circleInd3").shown());
}

// A child drops things where the basket and the bin are drawn, so the middle of what is drawn must
// lie in the area that takes them.
TEST_F(VanityTable, BrushesAndRubbishDroppedOnTheMiddleOfTheBasketOrTheBinsMouthGoIn) {
  level().BrushBox_Wait();
  stage.run(1);
  deactivate("brushHolder", "brushHoldT2");
  // Its back is the rim, and its front hangs below that.
  const Vec2 middle{find("brushbox").bounds().centre().x,
                    (find("brushbox").bounds().max.y + find("brushboxFront").bounds().min.y) / 2};
  for (const char* brush : {"b3", "b1"}) {
    drop(brush, middle, 2);
    EXPECT_EQ(find(brush).parent(), find("brushbox")) << brush;
  }

  find("dustbin").setLocalPosition({-0.9266F, -1.334F});
  const Rect mouth = find("dustbinMouth").bounds();
  const Vec2 reach = mouth.size() * 0.2F;  // two fifths of the way to each edge of the rim
  const std::pair<const char*, Vec2> kDrops[] = {{"cap1", {-reach.x, 0}},
                                                 {"cap2", {reach.x, 0}},
                                                 {"CottonBud", {0, 0}},
                                                 {"DirtyTissue1", {0, reach.y}},
                                                 {"DirtyTissue2", {0, -reach.y}}};
  for (const auto& [scrap, offset] : kDrops) {
    makeDraggable<L1PU9CleanDrag>(scrap);
    drop(scrap, mouth.centre() + offset, 1.2);
    EXPECT_FALSE(find(scrap).shown()) << scrap << " is in the bin";
  }
}

// The wrapper and the apple core lie lower until they are first let go.
TEST_F(VanityTable, RubbishLetGoOutsideTheBinLiesAtTheOrderOfItsOwnRule) {
  const std::pair<const char*, int> kResting[] = {{"cap1", 4}, {"cap2", 5}, {"CottonBud", 4}};
  for (const auto& [scrap, order] : kResting) {
    makeDraggable<L1PU9CleanDrag>(scrap);
    drop(scrap, {-2, 3}, 0.1);
    EXPECT_TRUE(find(scrap).shown()) << scrap << " is not in the bin";
    EXPECT_EQ(find(scrap).order(), order) << scrap;
  }
}

TEST_F(VanityTable, TheBottleSpraysOnlyTheSpotWhoseTurnItIs) {
  level().LiquidBtlClean();
  stage.run(1);

  drop("liquidBottleClean", find("bubble3").position(), 2);
  EXPECT_FALSE(find("bubble1").shown() || find("bubble3").shown());

  drop("liquidBottleClean", find("bubble1").position(), 2);
  EXPECT_TRUE(find("bubble1").shown() && find("Bubble2ind").shown());
}

}  // namespace
}  // namespace tv
