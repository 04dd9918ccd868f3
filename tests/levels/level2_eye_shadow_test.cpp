#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/l2_scene1_s.h"
#include "support/level_test.h"

namespace tv {
namespace {

// The palette is open, every slot has its glitter, and the oil bottle sets off.
class EyeShadowOil : public LevelTest<L2Scene1S, 2> {
 protected:
  EyeShadowOil() {
    level().SubScene4.activate();
    level().RedKitOpen_btn();
    stage.run(3);
    for (const char* glitter : kGlitter) find(glitter).setScale({1, 1});
    level().bringOil();
  }

  static constexpr std::array kGlitter{"PourEyeSRed1", "PourEyeSYellow2", "PourEyeSGreen3",
                                       "PourEyeSPurple4"};
};

TEST_F(EyeShadowOil, AGrabWhileTheBottleSlidesInDoesNotStrandIt) {
  const Object bottle = find("ESOilBtl");
  stage.run(0.35);
  stage.press(bottle.position());
  stage.run(1);
  stage.release();

  EXPECT_NEAR(lengthOf(bottle.localPosition() - Vec2{2.71, -1.29}), 0, 0.001);
  EXPECT_TRUE(bottle.get<L2PopUp4Drag>());
}

TEST_F(EyeShadowOil, EachSlotTakesOneDropAndTheStickWaitsForAllFour) {
  stage.run(0.5);
  for (const int slot : {2, 2, 0, 3, 0, 1}) {
    EXPECT_FALSE(find("MixStickPu4Ind").shown());
    drop("ESOilBtl", find(kGlitter.at(slot)).position(), 4);
  }

  EXPECT_EQ(level().c4, 4);
  EXPECT_TRUE(find("MixStickPu4Ind").shown());
  EXPECT_FALSE(find("ESOilBtl").get<L2PopUp4Drag>());
}

// The nozzle is the tip of the bottle's drawing: held over a slot, it drips there.
TEST_F(EyeShadowOil, ItDripsOnTheSlotUnderItsNozzle) {
  stage.run(0.5);
  const Object bottle = find("ESOilBtl");
  const Rect drawn = bottle.sprite().picture;
  const Vec2 grip = bottle.position() + (drawn.min + drawn.max) / 2.F;
  const Vec2 nozzle = bottle.position() + Vec2{0, drawn.max.y};
  const Vec2 red = find("PourEyeSRed1").position();

  // In from the left at the red slot's height, so that it passes over no other slot.
  stage.press(grip);
  stage.moveTo(Vec2{-2.6, red.y} + grip - nozzle);
  stage.moveTo(red + grip - nozzle);
  stage.release();
  stage.run(3);

  EXPECT_EQ(level().c4, 1);
  EXPECT_EQ(stage.ticksOf("step", "ESRedOil_Wait").size(), 1U);
}

// A hand shows the bottle a slot that is still dry, and goes while the bottle is carried.
TEST_F(EyeShadowOil, ItsHandShowsADrySlot) {
  const std::array cues{"RedOilCue", "YellowOilCue", "GreenOilCue", "PurpleOilCue"};
  const auto shownCues = [&] {
    std::vector<std::string> shown;
    for (const char* cue : cues) {
      if (find(cue).shown()) shown.emplace_back(cue);
    }
    return shown;
  };
  stage.run(0.5);
  EXPECT_EQ(shownCues(), std::vector<std::string>{"PurpleOilCue"});

  stage.carry("ESOilBtl", find(kGlitter[3]).position());
  EXPECT_TRUE(shownCues().empty());
  stage.release();
  stage.run(3);
  EXPECT_EQ(shownCues(), std::vector<std::string>{"YellowOilCue"});

  for (const int slot : {1, 2}) drop("ESOilBtl", find(kGlitter.at(slot)).position(), 3);
  EXPECT_EQ(shownCues(), std::vector<std::string>{"RedOilCue"});
  drop("ESOilBtl", find(kGlitter[0]).position(), 3);
  EXPECT_TRUE(shownCues().empty());
}

// Everything is stirred and the stamp has come.
class EyeShadowPress : public LevelTest<L2Scene1S, 2> {
 protected:
  EyeShadowPress() {
    level().SubScene4.activate();
    level().RedKitOpen_btn();
    stage.run(3);
    for (const char* mixture : kMixtures) find(mixture).setAlpha(1);
    level().ShadesPresser_Wait();
    stage.run(3);
  }

  static constexpr std::array kMixtures{"MixtureRed", "MixtureYellow", "MixtureGreen",
                                        "MixturePurple"};
  static constexpr std::array kMarks{"RedPressMark", "YellowPressMark", "GreenPressMark",
                                     "PurplePressMark"};

  std::vector<int> ringed() {
    std::vector<int> shown;
    for (int slot = 0; slot < 4; ++slot) {
      if (find(kMarks.at(slot)).shown()) shown.push_back(slot);
    }
    return shown;
  }

  // The stamp's face covers the pan: its pivot is the middle of the face.
  void pressOn(int slot) { drop("EyeShadePresser", find(kMixtures.at(slot)).position(), 4); }
};

TEST_F(EyeShadowPress, OnlyThePanToPressNextIsRinged) {
  EXPECT_EQ(ringed(), std::vector<int>{0});

  pressOn(3);  // not its turn
  EXPECT_EQ(level().z6, 0U);
  EXPECT_EQ(ringed(), std::vector<int>{0});

  for (const int slot : {0, 1, 2}) {
    pressOn(slot);
    EXPECT_EQ(level().z6, static_cast<std::size_t>(slot) + 1);
    EXPECT_EQ(ringed(), std::vector<int>{slot + 1});
  }
  pressOn(3);
  EXPECT_TRUE(ringed().empty());
  EXPECT_EQ(find("MixturePurple").alpha(), 0);
}

// The stamp counts once its face lies on the pan, not as soon as it touches the pan's edge.
TEST_F(EyeShadowPress, ItPressesWhereItsFaceLies) {
  const Vec2 pan = find("MixtureRed").position();
  drop("EyeShadePresser", pan + Vec2{0.62, 0}, 1);
  EXPECT_EQ(level().z6, 0U);
  EXPECT_TRUE(find("EyeShadePresser").get<L2PopUp4Drag>());

  pressOn(0);
  EXPECT_EQ(level().z6, 1U);
}

}  // namespace
}  // namespace tv
