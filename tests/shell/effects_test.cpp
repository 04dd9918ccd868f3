/*
 * Checks the timed effects of the shell by opening small scenes, running the clock and looking at
 * sprites, positions, angles and sounds. The fixture registers the shell's components first,
 * because the scenes name them. framesOf turns an animation into a line of sprite names, which the
 * blink and mixing tests compare. Exact ticks and half-finished moves are checked as well as end
 * states.
 */
#include <gmock/gmock.h>

#include "interaction/drag_component.h"
#include "shell/components.h"
#include "shell/effects/blink_animation.h"
#include "shell/effects/bowl_mixing_animation.h"
#include "shell/effects/helper.h"
#include "support/stage.h"

namespace tv {
namespace {

class Effects : public testing::Test {
 protected:
  Effects() { addShellComponents(game.components); }

  // The names of the sprites that `object` shows after each of `count` intervals.
  std::string framesOf(const char* object, int count, double interval) {
    // The clock runs before each look, so the sprite at the moment of the call is not listed. A
    // sprite outside the four names adds nothing to the text.
    std::string frames;
    for (int i = 0; i < count; ++i) {
      stage.run(interval);
      for (const char* name : {"home", "play", "tick", "cross"}) {
        // Compares addresses, so the object must show the very sprite that the asset store
        // returns.
        if (&find(object).sprite() != game.assets.sprite(std::string("shared/ui/") + name))
          continue;
        frames += (frames.empty() ? "" : " ") + std::string(name);
      }
    }
    return frames;
  }

  Engine game{testConfig()};
  Stage stage{game};
};

TEST_F(Effects, AButtonCanCallTheHelperWithArguments) {
  stage.open(R"({"name": "helper", "components": {"Helper": {}}},
                {"name": "toy", "sprite": "shared/ui/play", "at": [2, 0]},
                {"name": "button", "collider": [1, 1], "tap": "AddDrag", "armed": true,
                 "args": ["toy", 0.5]})");
  stage.press({0, 0});
  stage.release();
  // Pins the 0.5 second delay to the tick: after 28 ticks there is no drag yet, and the next one
  // brings it.
  stage.tick(28);
  EXPECT_EQ(find("toy").get<Drag>(), nullptr);
  stage.tick();
  stage.carry("toy", {1, 3});
  EXPECT_NEAR(find("toy").position().y, 3, 1e-3);
}

TEST_F(Effects, TheHelpersActionsWaitAndEndWithItsScene) {
  stage.open(R"({"name": "first", "components": {"Helper": {}}},
                {"name": "second", "components": {"Helper": {}}},
                {"name": "toy", "sprite": "shared/ui/play"}, {"name": "tune", "sound": "music"})");
  Helper& helper = *Helper::Instance();
  // With two helpers in the scene, Instance gives the first.
  EXPECT_EQ(helper.object().name(), "first");

  helper.SetAlphaColor("toy", 0, 0.25);
  helper.PlaySound("tune", 0);
  helper.PlaySound("tune", 0.1);
  helper.MoveObject("toy", 2, 4, 1, 0.5);
  helper.StopSound("tune", 2);
  // Even actions with no delay have done nothing yet; they need the clock to run.
  EXPECT_EQ(find("toy").alpha(), 1);
  stage.run(1);
  EXPECT_EQ(find("toy").alpha(), 0.25);
  // The move starts after 0.5 seconds and lasts 1, so at 1 second it is half way from 0 to 4.
  EXPECT_NEAR(find("toy").position().y, 2, 0.01);
  // The second PlaySound, 0.1 seconds later, adds no sound event, as the tune is already playing.
  EXPECT_THAT(stage.ticksOf("sound", "tune"), testing::ElementsAre(1));

  stage.open("");
  // Runs past the moment at which StopSound was due, with its scene gone.
  stage.run(2);
  EXPECT_EQ(Helper::Instance(), nullptr);
}

TEST_F(Effects, BlinkPlaysOnceOrLoopsOrRunsBackwards) {
  stage.open(R"({"name": "eye", "sprite": "shared/ui/home", "components": {"BlinkAnimation": {
    "animArray": ["shared/ui/play", "shared/ui/tick", "shared/ui/cross"]}}})");
  auto& blink = *find("eye").get<BlinkAnimation>();
  // Without loop the last frame stays.
  EXPECT_EQ(framesOf("eye", 4, 0.5), "play tick cross cross");
  blink.loop = true;
  blink.repeatAnimation("eye");
  // Runs backwards and rests on the first frame, although loop is set.
  EXPECT_EQ(framesOf("eye", 4, 0.5), "cross tick play play");
  blink.statCardAnimation();
  // Here loop takes effect: the fourth look finds the first frame again.
  EXPECT_EQ(framesOf("eye", 4, 0.5), "play tick cross play");
}

TEST_F(Effects, ALoopingBlinkWithoutFramesEnds) {
  stage.open(
      R"({"name": "eye", "components": {"BlinkAnimation": {"animArray": [], "loop": true}}})");
  stage.tick();
  // No sequence may be left after one tick, even though loop is set.
  EXPECT_EQ(game.sequences.count(), 0);
}

TEST_F(Effects, MixingResumesWhereItStoppedAndCompletesOnlyAtTheEnd) {
  stage.open(R"({"name": "dough", "sprite": "shared/ui/home", "components": {
    "BowlMixingAnimation": {"NameOfSprite": "dough", "waitInSeconds": 1,
                            "animArray": ["shared/ui/play", "shared/ui/tick", "shared/ui/cross"]}}},
    {"name": "spoon", "sprite": "shared/ui/hand", "at": [0, 1]}, {"name": "tin", "at": [9, 0]})");
  makeDraggable<Drag>("spoon");
  auto& bowl = *find("dough").get<BowlMixingAnimation>();
  bowl.StartAnimation();
  // A second start must not double the speed: after one interval the first frame is showing, not
  // the second.
  bowl.StartAnimation();
  EXPECT_EQ(framesOf("dough", 1, 1), "play");
  bowl.StopAnimation();
  bowl.CompleteAnimation("spoon", "tin", 1, 2, 0.5);
  // Stopped after one of three frames, so completing does nothing: the picture stays and the spoon
  // keeps its drag.
  EXPECT_EQ(framesOf("dough", 3, 1), "play play play");
  EXPECT_NE(find("spoon").get<Drag>(), nullptr);

  bowl.StartAnimation();
  // Goes on with the second frame instead of beginning again.
  EXPECT_EQ(framesOf("dough", 3, 1), "tick cross cross");
  bowl.CompleteAnimation("spoon", "tin", 1, 2, 0.5);
  stage.run(3.1);
  EXPECT_EQ(find("spoon").get<Drag>(), nullptr);
  // The spoon has left sideways at its old height of 1, while the tin has come to 1, 2.
  EXPECT_EQ(find("spoon").position(), Vec2(20, 1));
  EXPECT_EQ(find("tin").position(), Vec2(1, 2));
}

TEST_F(Effects, TurningAndPlacingComponents) {
  stage.open(R"({"name": "a", "turn": 10, "components": {"Rotation": {}, "ButtonEffect": {}}},
    {"name": "b", "components": {"Rotstion": {"rotationvalue": 30}},
     "children": [{"name": "DepthMask", "turn": 5}]},
    {"name": "eatingsound", "sound": "select"},
    {"name": "cake", "collider": [1, 1], "tap": "AddMask", "armed": true, "args": [1, 2],
     "components": {"FinalScene": {}}})");
  stage.tap({0, 0});
  EXPECT_FLOAT_EQ(find("a").angle(), 20);
  EXPECT_FLOAT_EQ(find("b").angle(), -30);

  // The mask added by the tap is the newest child of the root. Its angle is 0 although the
  // DepthMask in the scene is turned by 5.
  const Object bite(game.scene.root().children.back());
  EXPECT_EQ(bite.position(), Vec2(1, 2));
  EXPECT_EQ(bite.angle(), 0);
  EXPECT_TRUE(find("eatingsound").playing());
}

}  // namespace
}  // namespace tv
