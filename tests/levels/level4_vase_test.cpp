/*
 * Exercises the reed vase and the trimmings of level 4: sticks taken from sliding trays, ribbon
 * picking, cutting with scissors and wrapping the thread. The fixture activates both sub-scenes
 * and gives their pop-up its full scale, then each test starts the sequence it needs and acts with
 * carry, hold or tap.
 */
#include <gtest/gtest.h>

#include "levels/level4/l4_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

// Level 4 with the pop-ups of the reed vase and of the trimmings at hand.
class VaseAndTrimmings : public LevelTest<L4Scene1, 4> {
 protected:
  VaseAndTrimmings() {
    activate(level().SubScene4, level().SubScene5);
    find("PopUp4").setScale({1, 1});
  }
};

TEST_F(VaseAndTrimmings, AStickGrabbedWhileItsTraySlidesInStaysOnTheTray) {
  struct Case {
    // A pointer to a member function, so one loop can start four different sequences on the same
    // level.
    Sequence (L4Scene1::*bringTray)();
    const char* stick;
    std::string seat;
  };
  for (const Case& set : {Case{&L4Scene1::PlierOpen_Wait, "BarStick1", "VaseStick1"},
                          Case{&L4Scene1::VaseStick3_Btn, "Bar2Stick1", "Vase2Stick1"},
                          Case{&L4Scene1::GoldOval_Wait, "GOBar1VStick1", "GoldStickV1"},
                          Case{&L4Scene1::GoldOvalBar2_Wait, "GOBar1HStick1", "GoldStickH1"}}) {
    SCOPED_TRACE(set.stick);
    const Object stick = find(set.stick);
    const Vec2 onTray = stick.localPosition();
    (level().*set.bringTray)();
    // Stops as soon as the stick comes within reach, at most 600 ticks on. The assertion that
    // follows shows that it was caught near x 2.5, not further along.
    for (int tick = 0; tick < 600 && stick.position().x > 2.5; ++tick) stage.tick();
    ASSERT_GT(stick.position().x, 2);

    hold(stick, {2.5, 2}, 1);
    // Local position is measured from the tray, so it must be exactly the old one however far the
    // tray has moved meanwhile.
    EXPECT_EQ(stick.localPosition(), onTray);

    stage.carry(stick, find(set.seat + "React").position());
    stage.release();
    EXPECT_TRUE(find(set.seat).shown());
  }
}

TEST_F(VaseAndTrimmings, TheLastRibbonPickedGoesToTheTable) {
  level().Ribbon_Panel.activate();
  stage.tap(find("RibbonPicker2").position());
  stage.tap(find("RibbonPicker5").position());
  EXPECT_FALSE(level().RibbonTick.active());
  stage.run(1);
  EXPECT_EQ(find("Ribbon_Container").children().size(), 1);

  stage.tap(level().RibbonTick.position());
  EXPECT_EQ(preferences().getString("RibbonPP"), "Ribbon_5");
  // Compares addresses: the table has to show the very sprite that the resources hold, not one
  // that looks like it.
  EXPECT_EQ(&find("Perfume7Rib").sprite(), &resourceSprite("Ribbons/Ribbon_5"));
}

TEST_F(VaseAndTrimmings, TheFirstScissorsCutOnlyOnceCarriedToTheLine) {
  level().Strip_btn();
  stage.run(3);
  const Object scissors = find("ScissorPU5");

  // A short drag away from the line must not start the cut.
  hold(scissors, scissors.position() + Vec2{0.5, 0.5}, 0.5);
  EXPECT_TRUE(stage.ticksOf("sequence", "Scissor1LS_Wait").empty());

  stage.carry(scissors, find("ScissorPU5React1").position());
  EXPECT_EQ(stage.ticksOf("sequence", "Scissor1LS_Wait").size(), 1);
}

TEST_F(VaseAndTrimmings, TheWrapSurvivesAReleaseAndEndsOnItsLastStep) {
  const Object band = find("PinkStrip2");
  band.setLocalPosition({0, 0});
  level().Scissor2US_Wait();
  stage.run(4.5);

  stage.carry("pink-thread", band.position());
  // The wrap keeps its progress over the release: 199 ticks before it and 133 after it leave the
  // bar's front just short of full, at 0.9987, and the next tick ends the wrap and hides the band.
  stage.tick(199);
  const Object bar = find("Bar1");
  stage.release();
  EXPECT_FALSE(bar.active());

  stage.carry("pink-thread", band.position());
  stage.tick(133);
  EXPECT_NEAR(find("BarFront1").scale().x, 0.9987, 0.0005);
  EXPECT_TRUE(band.shown());
  stage.tick();
  EXPECT_FALSE(band.shown());
}

}  // namespace
}  // namespace tv
