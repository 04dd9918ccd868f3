/*
 * Covers the sponge, the pencil marks on the kit box and the melting of the lipstick in level 3.
 * What matters is how progress adds up: marks in their order, melting in counted steps, stirring
 * in strokes. The tests open the sub-scene they need and start its step directly, while the last
 * one replaces the level with a tiny scene to try the dryer's collider alone.
 */
#include <gmock/gmock.h>

#include "levels/level3/l3_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 kOverStump{0.29, 1.09};

class KitBoxAndLipstick : public LevelTest<L3Scene1, 3> {
 protected:
  void bringDryer() {
    level().SubScene2.activate();
    level().Switch_Wait();
    stage.run(3);
  }
};

TEST_F(KitBoxAndLipstick, TheSpongeFallsSilentThoughItIsStillHeld) {
  level().DustClean_fun();
  stage.run(2);
  stage.carry("CleaningSponge", {0, 0});
  ASSERT_TRUE(find("DCSound").playing());

  // The next pop-up opens with the finger still down, so no release can be what stops the sound.
  level().Popup1_fun();
  stage.run(0.5);
  EXPECT_FALSE(find("DCSound").playing());
}

TEST_F(KitBoxAndLipstick, ThePencilDrawsEachMarkOnlyInItsTurn) {
  level().SubScene1.activate();
  level().ScaleHT_Wait();
  stage.run(1);
  const auto tryAt = [&](Vec2 place) { drop("pencil1", place, 2.5); };
  const Vec2 first = find("pencil1React").position();
  const Vec2 second = find("pencil1React2").position();

  // The second mark is tried too early and must start nothing. The first is then drawn twice, and
  // the repeat must not count as the second, whose line still has no height.
  tryAt(second);
  EXPECT_THAT(stage.ticksOf("sequence", "L1Vertical_Wait"), IsEmpty());
  tryAt(first);
  tryAt(first);
  EXPECT_NEAR(find("Line1VScale").scale().y, 1, 1e-4);
  EXPECT_EQ(find("Line2VScale").scale().y, 0);
  tryAt(second);
  EXPECT_NEAR(find("Line2VScale").scale().y, 1, 1e-4);
}

// The pencil's pivot is its point: set on the middle of the dashed guide, it draws that mark.
TEST_F(KitBoxAndLipstick, EachMarkIsDrawnWhereItsGuideShows) {
  level().SubScene1.activate();
  find("P1").setLocalPosition({1.32, -0.55});  // where the pop-up's opening has put the card
  level().ScaleHT_Wait();
  stage.run(1);
  for (const auto& [guide, line] :
       {std::pair{"MarkGuide1", "Line1VScale"}, {"MarkGuide2", "Line2VScale"}}) {
    SCOPED_TRACE(guide);
    ASSERT_TRUE(find(guide).shown());
    drop("pencil1", find(guide).bounds().centre(), 2.5);
    EXPECT_FALSE(find(guide).shown());
    EXPECT_NEAR(find(line).scale().y, 1, 1e-4);
  }
}

TEST_F(KitBoxAndLipstick, MeltingPausesAwayFromTheStumpAndTakes240Steps) {
  bringDryer();
  const Vec2 rest = find("DryerPU2").position();
  stage.carry("DryerPU2", kOverStump);
  stage.tick(99);
  EXPECT_TRUE(find("DryerSound").playing());

  stage.moveTo(rest);
  stage.tick(20);
  EXPECT_FALSE(find("DryerSound").playing());
  // The carry is itself a step over the stump, so 1 + 99 steps of 0.0042 give 0.42. The 20 ticks
  // at the resting place add nothing.
  EXPECT_NEAR(find("LipstickMelt").alpha(), 0.42, 1e-4);

  stage.moveTo(kOverStump);
  // The move back is step 101 and these ticks reach 239, so the melting must not have ended yet.
  // The next tick is the 240th: it ends the melting and sends the dryer home although the finger
  // is still down.
  stage.tick(138);
  EXPECT_THAT(stage.ticksOf("sequence", "Dryer_Wait"), IsEmpty());
  stage.tick();
  EXPECT_THAT(stage.ticksOf("sequence", "Dryer_Wait"), SizeIs(1));
  EXPECT_EQ(find("DryerPU2").position(), rest);
  EXPECT_FALSE(find("DryerSound").playing());
}

TEST_F(KitBoxAndLipstick, TheMarkerReachesItsStopThoughTheTowelIsPutDownOnAMilestone) {
  level().SubScene2.activate();
  level().LSInner_Wait();
  stage.run(1);
  stage.carry("TowelPu2", {0, 0.5});
  const Object marker = find("Bar2DM");
  // The case depends on exactly two strokes having been made here, so that the release makes the
  // third, at a milestone, with nobody holding the towel.
  ASSERT_EQ(level().helper1.count, 2);

  stage.release();  // its jump back is the third stroke
  stage.run(5);
  EXPECT_NEAR(marker.localPosition().x, 1.288, 0.01);
  EXPECT_NEAR(find("LipstickMelt").alpha(), 0.8, 0.01);
}

TEST_F(KitBoxAndLipstick, TheDryerColliderMeltsOnceForEachTaggedContact) {
  stage.open(R"(
    {"name": "BrokenLipstick2", "sprite": "shared/ui/ring", "tag": "DryL2", "collider": [1, 1]},
    {"name": "LipstickMelt", "sprite": "shared/ui/ring", "alpha": 0, "collider": [1, 1]},
    {"name": "dryer", "at": [3, 0], "collider": [1, 1], "components": {"L3PU2DryerCollider": {}}})");
  // The dryer touches the lipstick, leaves and touches it again, staying five ticks each time. Two
  // contacts of 0.004 give 0.008, whereas counting every tick would give 0.04. LipstickMelt lies
  // at the same spot without the tag, and counting it as well would double the result.
  for (const float x : {0.F, 3.F, 0.F}) {
    find("dryer").setPosition({x, 0});
    stage.tick(5);
  }
  EXPECT_NEAR(find("BrokenLipstick2").alpha(), 0.992, 1e-5);
  EXPECT_NEAR(find("LipstickMelt").alpha(), 0.008, 1e-5);
}

}  // namespace
}  // namespace tv
