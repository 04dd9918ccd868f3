/*
 * Plays the blenders' part of Level 1: scrubbing at the sink, folding the towel with a swipe,
 * rubbing with it, and the sink staying hidden behind it. The fixture calls a step of the level
 * script to get to the sink, and later tests call further steps to skip ahead. Results are read
 * from the objects and from the stage's record of started sequences.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "levels/level1/scene1_script.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Level 1 with the blenders' sink open.
class Blenders : public LevelTest<Scene1Script, 1> {
 protected:
  Blenders() {
    level().SpongeBrushBOut_Fun();
    stage.run(3);
  }

  void holdOn(const char* object, const char* place, double seconds) {
    hold(object, find(place).position(), seconds);
  }

  void swipe(Vec2 by) {
    stage.press({0, 0});
    stage.moveTo(by);
    stage.release();
    // Gives whatever the swipe starts half a second to show before the next swipe or check.
    stage.run(0.5);
  }
};

TEST_F(Blenders, ScrubbingCountsOnlyOnTheSpongeAndSurvivesARelease) {
  holdOn("sponge1pu6", "spongepu6React", 0.2);
  stage.tap(find("tap-frontPU6").position());
  stage.run(1);

  stage.carry("Blender1Pu6", find("spongepu6").position());
  stage.run(3);
  // Taken while still on the sponge, so that a second spent away from it must leave the dirt
  // exactly as it was.
  const float dirt = find("dirtBlender1").alpha();
  stage.moveTo({-2, 3});
  stage.run(1);
  EXPECT_EQ(find("dirtBlender1").alpha(), dirt);
  EXPECT_FALSE(find("BubbleParticles").playing());

  stage.release();
  EXPECT_FALSE(find("BagCleaningSound").playing());
  EXPECT_THAT(stage.ticksOf("sequence", "Blender2_Wait"), IsEmpty());

  // Three seconds were too few before the release, so finishing after three more shows that the
  // earlier scrubbing still counts.
  holdOn("Blender1Pu6", "spongepu6", 3);
  EXPECT_THAT(stage.ticksOf("sequence", "Blender2_Wait"), SizeIs(1));
  EXPECT_FALSE(find("HandBasinSoundInf").playing());
}

TEST_F(Blenders, OnlyARightSwipeOverBothBlendersFoldsTheTowel) {
  level().bringTowel();
  stage.run(2);
  holdOn("Pu7Blender2", "Blender2TowelReact", 1);
  // A right swipe with just one blender on the towel must not fold it; the check after the wrong
  // swipes covers this one too.
  swipe({2, 0});
  holdOn("Pu7Blender1", "Blender1TowelReact", 0.1);
  stage.run(1);

  for (const Vec2 by : {Vec2{0, 0}, Vec2{-2, 0}, Vec2{0, -2}, Vec2{2, 2}}) swipe(by);
  EXPECT_FALSE(find("cloth1").shown());

  // Two right swipes in a row must still start the folding sequence just once.
  swipe({2, 0.5});
  swipe({2, 0});
  EXPECT_TRUE(find("cloth1").shown());
  EXPECT_THAT(stage.ticksOf("sequence", "AfterTowelSwipe_fun"), SizeIs(1));
}

TEST_F(Blenders, TheRubbedTowelStaysPutAndKeepsItsProgress) {
  find("PopUp7").setScale({1, 1});
  level().AfterTowelSwipe_fun();
  stage.run(0.5);

  stage.carry("cloth1Drag", {2, 2});
  stage.run(4);
  EXPECT_EQ(find("cloth1Drag").position(), (Vec2{0.015, 0}));
  stage.release();
  stage.run(0.1);
  EXPECT_EQ(find("cloth1").scale(), (Vec2{0.85, 0.85}));
  EXPECT_THAT(stage.ticksOf("sequence", "TowelOpen_Wait"), IsEmpty());

  holdOn("cloth1Drag", "cloth1Drag", 3);
  EXPECT_THAT(stage.ticksOf("sequence", "TowelOpen_Wait"), SizeIs(1));
}

TEST_F(Blenders, TheSinkDoesNotShowAgainBehindTheShrinkingTowel) {
  // Looks through the batches of a composed frame for the sink's sprite, so it tells what is drawn
  // and not merely what is active.
  const auto sinkIsDrawn = [this] {
    Frame frame;
    game.engine().compose(frame);
    return std::ranges::any_of(
        frame.batches, [](const Batch& batch) { return batch.sprite == &find("PopUp6").sprite(); });
  };
  level().bringTowel();
  stage.run(0.5);
  EXPECT_TRUE(sinkIsDrawn());

  stage.run(1.5);
  // At half size and at nothing the towel no longer covers the sink, which must stay out of the
  // picture even so.
  for (const float scale : {0.5F, 0.F}) {
    find("PopUp7").setScale({scale, scale});
    EXPECT_FALSE(sinkIsDrawn());
  }
}

}  // namespace
}  // namespace tv
