/*
 * Tests scrubbing the gold holder in Level 1 and then mending it with pieces from a tray that
 * slides in.
 */
#include <gtest/gtest.h>

#include "levels/level1/scene1_script.h"
#include "support/level_test.h"

namespace tv {
namespace {

// Level 1 with the gold holder in its pop-up and the sponge waiting.
class Holders : public LevelTest<Scene1Script, 1> {
 protected:
  Holders() {
    level().SubScene8.activate();
    level().BrushHBtnPu8();
    stage.run(2);
  }

  void scrub(double seconds) { hold("sponge1pu8", {0, 0}, seconds); }
};

TEST_F(Holders, ScrubbingSurvivesARelease) {
  scrub(2.5);
  EXPECT_FALSE(find("BubbleParticles").playing());
  EXPECT_TRUE(stage.ticksOf("step", "BrokenPiecesBH1_Wait").empty());

  scrub(2.5);
  EXPECT_EQ(stage.ticksOf("step", "BrokenPiecesBH1_Wait").size(), 1);
}

TEST_F(Holders, APieceGrabbedWhileItsTraySlidesInStaysOnTheTray) {
  const Object piece = find("B1BhBrokepiece1");
  // Kept relative to the tray, which is still moving; a world position would soon be out of date.
  const Vec2 onTray = piece.localPosition();
  scrub(5);
  // Stops partway through the slide, after at most 600 ticks. The assertion below makes sure that
  // the piece has not come too far in already.
  for (int tick = 0; tick < 600 && piece.position().x > 2; ++tick) stage.tick();
  ASSERT_GT(piece.position().x, 1);

  hold(piece, {2, -1.5}, 1);
  EXPECT_EQ(piece.localPosition(), onTray);

  stage.carry(piece, find("BH1ConnectBP1React").position());
  EXPECT_TRUE(find("BH1ConnectBP1").shown());
}

}  // namespace
}  // namespace tv
