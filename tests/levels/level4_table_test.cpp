/*
 * Checks the perfume table by what the child would see and hear: dusting, the hints for putting
 * things in place, the leftovers, the progress bar and the choice of bottles. Tests move a finger
 * over the scene and read object states and the stage's log; where being active says too little,
 * they compose a frame and look for the sprite in it. The fixture lets the level run first, so its
 * opening is under way before the first touch.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "engine/drawing.h"
#include "levels/level4/l4_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

class PerfumeTable : public LevelTest<L4Scene1, 4> {
 protected:
  PerfumeTable() { stage.run(1); }

  // Composes the whole tree from its root and looks for the object's sprite among the batches.
  // This catches a thing that is active but hidden or left out by something above it. The match is
  // by the sprite's address, so the object asked about should not share its sprite with another
  // drawn one.
  static bool drawn(const Object& object) {
    const Node* root = &object.node();
    while (root->parent) root = root->parent;
    // A copy, so the wider view set here does not reach the game's own camera.
    Camera view = camera();
    view.orthographicSize = 7.15F;
    Frame frame;
    composeFrame(*root, view, 0, frame);
    return std::ranges::count(frame.batches, &object.sprite(), &Batch::sprite) > 0;
  }
};

TEST_F(PerfumeTable, TheClothFallsSilentWhenTheLastSpotGoesUnderAHeldFinger) {
  stage.press(find("DustingCloth").position());
  ASSERT_TRUE(find("DCSound").playing());
  for (int n = 1; n <= 23; ++n) {
    stage.moveTo(find(fmt::format("D{}", n)).position());
    // The finger rests on a spot for some ticks and is not lifted between spots, so the last one
    // goes while the cloth is still held.
    stage.tick(8);
  }
  stage.run(2);

  EXPECT_EQ(stage.ticksOf("sequence", "ArrangePerfume_fun").size(), 1);
  EXPECT_FALSE(find("DCSound").playing());
  EXPECT_FALSE(find("BagCleaningSound").playing());
}

// Eleven outlines at once would hide the shelves: only the carried thing's place shows.
TEST_F(PerfumeTable, OnlyTheCarriedThingsPlaceShowsAndAHandLeadsTheFirstOfThemThere) {
  stage.press(find("DustingCloth").position());
  for (int n = 1; n <= 23; ++n) {
    stage.moveTo(find(fmt::format("D{}", n)).position());
    stage.tick(8);
  }
  stage.release();
  stage.run(2);
  EXPECT_FALSE(find("Perfume1React").shown());
  EXPECT_FALSE(find("MQReact").shown());
  EXPECT_TRUE(find("P1Hand").shown());
  EXPECT_FALSE(find("P2Hand").shown());

  // Dropped away from its place, so the outline must go again and the hand come back.
  stage.carry("P1", {0, -3});
  stage.tick();
  EXPECT_TRUE(find("Perfume1React").shown());
  EXPECT_FALSE(find("MQReact").shown());
  EXPECT_FALSE(find("P1Hand").shown());
  stage.release();
  stage.run(0.5);
  EXPECT_TRUE(find("P1Hand").shown());

  drop("P1", find("Perfume1React").position(), 0.5);
  EXPECT_FALSE(find("Perfume1React").shown());
  EXPECT_FALSE(find("P1Hand").shown());
  EXPECT_TRUE(find("P2Hand").shown());
}

TEST_F(PerfumeTable, TheBinsMarkedOpeningLiesWhereALeftoverCounts) {
  find("Dustbin2").setPosition({-0.18, -2.59});
  stage.tick();
  // The marked opening has to lie strictly inside the area that counts, about 1.33 wide and 0.34
  // high with the bin at this position.
  const Rect mouth = find("BinMouth").bounds();
  EXPECT_GT(mouth.min.x, -0.844);
  EXPECT_LT(mouth.max.x, 0.489);
  EXPECT_GT(mouth.min.y, -2.163);
  EXPECT_LT(mouth.max.y, -1.822);
}

// While the child makes it into perfume, the murky vase is in the open places, not also on the
// table.
TEST_F(PerfumeTable, TheMurkyVaseLeavesTheTableWhileItIsAway) {
  const Object vase = find("P9");
  EXPECT_TRUE(drawn(vase));

  level().SubScene6.activate();
  stage.tick();
  EXPECT_FALSE(drawn(vase));

  level().SubScene6.deactivate();
  stage.tick();
  EXPECT_TRUE(drawn(vase));
}

// The old caps and bottles lie ready from the start, but the child sees them only once the bin
// has come for them, and a binned one stays gone.
TEST_F(PerfumeTable, TheLeftoversLieOutOfSightUntilTheBinComesForThem) {
  const Object cap = find("cap1");
  stage.run(1);
  EXPECT_FALSE(drawn(cap));

  find("Dustbin2").setPosition({-0.18, -2.59});
  L4Scene1::armLeftovers();
  stage.tick();
  EXPECT_TRUE(drawn(cap));

  stage.carry("cap1", {-0.18, -1.99});
  stage.release();
  stage.run(1);
  EXPECT_FALSE(drawn(cap));
  EXPECT_TRUE(drawn(find("cap2")));
}

// They do not pop up all at once: they fade in while the bin rolls up, and are whole before their
// rings come.
TEST_F(PerfumeTable, TheLeftoversFadeInWhileTheBinRollsUp) {
  const Object cap = find("cap1");
  // The test moves the bin itself. After 0.25 of the 0.57 it is about 44% of the way, and the
  // alpha must be near the middle too; after 0.55 the bin is still rolling, but the cap must be
  // whole.
  find("Dustbin2").moveLocal({-0.18, -2.59}, 0.57, Ease::Linear);
  stage.run(0.25);
  EXPECT_TRUE(drawn(cap));
  EXPECT_GT(cap.alpha(), 0.3F);
  EXPECT_LT(cap.alpha(), 0.7F);

  stage.run(0.3);
  EXPECT_FLOAT_EQ(cap.alpha(), 1);
  EXPECT_FALSE(find("cap1CircleInd").shown());
}

TEST_F(PerfumeTable, TheBarsFrontStaysInsideItsFrameThoughTheSharesOverfillIt) {
  stage.press(find("DustingCloth").position());
  // One spot short of the 23 that the tests above wipe, so the bar is still there to be measured.
  for (int n = 1; n <= 22; ++n) {
    stage.moveTo(find(fmt::format("D{}", n)).position());
    stage.tick(8);
  }
  const Object front = find("BarFront1");
  // Makes sure that the share really exceeds a full bar, or the check on the vertices would prove
  // nothing.
  ASSERT_GT(front.scale().x, 1.005);

  Frame frame;
  game.engine().compose(frame);
  const auto drawn = std::ranges::find(frame.batches, &front.sprite(), &Batch::sprite);
  ASSERT_NE(drawn, frame.batches.end());
  // Mirrors the front's left end about the bar's centre: with the centre at 1 and the left end at
  // -1, the trough ends at 2 * 1 + 1 = 3.
  const float troughEnd = 2 * find("Bar1").position().x - front.position().x;
  for (const Vertex& vertex : std::span(frame.vertices).subspan(drawn->first, drawn->count)) {
    EXPECT_LT(vertex.position.x, troughEnd + 0.01);
  }
}

TEST_F(PerfumeTable, AHastySecondPickLeavesOneBottleWhereThePlainOneStood) {
  findComponent<L4Scene1>()->PanelTick.parent().activate();
  for (const std::string number : {"5", "8", "9"}) {
    SCOPED_TRACE(number);
    const Vec2 place = find("Perfume" + number).position();
    stage.tap(find("Bottles" + number + "_Button").position());
    stage.tap(find("Bottles" + number + "Picker1").position());
    stage.run(0.2);
    // The second pick follows 0.2 after the first, and the run after it lets both settle. One
    // child in the container shows that the first bottle did not stay behind.
    stage.tap(find("Bottles" + number + "Picker4").position());
    stage.run(1.5);

    const auto bottles = find("Perfume" + number + "_Container").children();
    ASSERT_EQ(bottles.size(), 1);
    EXPECT_THAT(bottles[0].sprite().name, testing::EndsWith("_4"));
    EXPECT_NEAR(lengthOf(bottles[0].position() - place), 0, 0.01);
    EXPECT_NEAR(bottles[0].scale().x, 1, 0.001);
  }
}

}  // namespace
}  // namespace tv
