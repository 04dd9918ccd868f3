/*
 * Checks what runs over time: sequences, repeated invocations, tweens and objects that outlive a
 * scene. Storyboard leaves "beat" marks in the stage's trace, and the tests compare the ticks of
 * those marks, or the pose of an object, with values worked out by hand. A second is 60 ticks, so
 * run(1) and tick(60) go equally far.
 */
#include <gmock/gmock.h>

#include "engine/persistent_singleton.h"
#include "support/stage.h"

namespace tv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Storyboard : public Component {
 public:
  void awake() override {
    bind("beat", [] { traceStep("beat"); });
  }
  using Component::cancelInvoke;
  using Component::invokeRepeating;

  // Marks a beat before each wait and one after the last, so n waits give n + 1 beats. The list is
  // taken by value because a coroutine keeps its own parameters, while a reference to the caller's
  // temporary would dangle after the first wait.
  Sequence beats(std::vector<double> waits) {
    for (const double seconds : waits) {
      traceStep("beat");
      co_await wait(seconds);
    }
    traceStep("beat");
  }
  Sequence showLater(std::string name) {
    co_await wait(0.1);
    show(name);
  }
  Sequence showThenBeat(std::string name) {
    co_await showLater(name);
    traceStep("beat");
  }
};

class Keeper : public PersistentSingleton<Keeper> {};

class Timing : public testing::Test {
 protected:
  Timing() {
    // Registered before any scene is opened, since scenes refer to the component by this name.
    game.components.add<Keeper>("Keeper");
    stage.open(R"({"name": "thing", "box": [1, 1], "hidden": true, "turn": 170},
                  {"name": "hand", "tweens": [{"id": "wave", "moveBy": [6, 0], "time": 1, "ease": "linear"}]},
                  {"name": "foot", "tweens": [{"id": "wave", "turn": [0, 60], "time": 1, "ease": "linear"}]})");
    thing = find("thing");
  }

  Engine game{testConfig()};
  Stage stage{game};
  Object thing;
};

TEST_F(Timing, ASequenceStartsAtOnceAndWaitsWholeTicks) {
  thing.add<Storyboard>().beats({0.1, 0.3F, 0.02, 0, 4.7});
  EXPECT_THAT(stage.ticksOf("step", "beat"), ElementsAre(0));
  stage.run(6);
  // Waits round up to whole ticks and take at least one: 0.1 is 6, 0.3F is 18 despite its float
  // excess, 0.02 is 1.2 and so 2, 0 is 1, and 4.7 is 282. Added up they give 6, 24, 26, 27 and
  // 309.
  EXPECT_THAT(stage.ticksOf("step", "beat"), ElementsAre(0, 6, 24, 26, 27, 309));
  EXPECT_THAT(stage.ticksOf("sequence", "beats"), ElementsAre(0));
  EXPECT_EQ(game.sequences.count(), 0U);
}

TEST_F(Timing, AnAwaitedSequenceHandsOverInTheTickThatItEnds) {
  thing.add<Storyboard>().showThenBeat("thing");
  stage.run(1);
  // The inner wait ends at tick 6 and the outer beat falls in that same tick, not the next.
  EXPECT_THAT(stage.ticksOf("step", "beat"), ElementsAre(6));
}

TEST_F(Timing, AFaultEndsItsStepAndThoseThatAwaitItButNoOther) {
  stage.expectFaults();
  auto& board = thing.add<Storyboard>();
  board.showThenBeat("ghost");
  board.showLater("thing");
  stage.run(1);
  EXPECT_THAT(game.steps.faults(), ElementsAre(AllOf(HasSubstr("ghost"), HasSubstr("showLater"))));
  EXPECT_THAT(stage.ticksOf("step", "beat"), IsEmpty());
  EXPECT_TRUE(thing.shown());
  EXPECT_EQ(game.sequences.count(), 0U);
}

TEST_F(Timing, ASceneTakesItsSequencesWithItUnlessTheirObjectIsKept) {
  thing.add<Storyboard>().beats({0.1});
  find("hand").keepAcrossScenes();
  find("hand").add<Storyboard>().beats({0.2});
  stage.open("");
  stage.run(1);
  // Both sequences beat at once, at tick 0. The one on "thing" would beat again at 6 but goes with
  // its scene; the one on the kept hand does so at 12.
  EXPECT_THAT(stage.ticksOf("step", "beat"), ElementsAre(0, 0, 12));
  EXPECT_FALSE(thing);
}

TEST_F(Timing, RepeatedInvocationRunsUntilCancelled) {
  auto& board = thing.add<Storyboard>();
  board.invokeRepeating("beat", 0.1F, 0.2F);
  stage.tick(35);
  board.cancelInvoke("beat");
  stage.run(1);
  // The delay of 0.1 is 6 ticks and the interval of 0.2 is 12; the next call would be due at 42,
  // after the cancel at 35.
  EXPECT_THAT(stage.ticksOf("step", "beat"), ElementsAre(6, 18, 30));
}

TEST_F(Timing, APauseStopsTheClock) {
  thing.add<Storyboard>().showLater("thing");
  game.setPaused(true);
  stage.run(1);
  game.setPaused(false);
  // The sequence needs 6 ticks and the paused second counts for none, so five are too few and the
  // sixth shows the object.
  stage.tick(5);
  EXPECT_FALSE(thing.shown());
  stage.tick();
  EXPECT_TRUE(thing.shown());
}

TEST_F(Timing, TweensEaseOutOnInactiveObjectsAndEndExactly) {
  thing.deactivate();
  // A duration of 0 takes effect at once, without a tick.
  thing.moveLocalY(3, 0);
  EXPECT_EQ(thing.localPosition().y, 3);
  thing.moveLocalX(0.7F, 1);
  thing.rotate(-170, 1, Ease::Linear);
  stage.tick(30);
  // Half the time covers 1 - 0.5 x 0.5 = 0.75 of the way with the default easing. The turn from
  // 170 to -170 takes the short way of 20 degrees and is then at 180, whose sign may be either.
  EXPECT_FLOAT_EQ(thing.localPosition().x, 0.7F * 0.75F);
  EXPECT_FLOAT_EQ(std::abs(thing.angle()), 180);
  stage.tick(30);
  EXPECT_EQ(thing.localPosition().x, 0.7F);
  EXPECT_EQ(thing.angle(), -170);
}

TEST_F(Timing, TheNewestTweenWritesLastAndRestartsStillMakeProgress) {
  const std::size_t before = game.tweens.count();
  thing.moveLocalX(-10, 1, Ease::Linear);
  thing.moveLocalX(10, 1, Ease::Linear);
  stage.tick(30);
  // Both tweens write x, -5 and 5 at half time, and the later one wins.
  EXPECT_FLOAT_EQ(thing.localPosition().x, 5);

  // A fade restarted in every tick gets no further than its first step, so that step must already
  // move: 1/24 of the time eases to about 0.08 of what is left, and 120 of them bring alpha close
  // to 0.
  for (int i = 0; i < 120; ++i) {
    thing.fade(0, 0.4F);
    stage.tick();
  }
  EXPECT_LT(thing.alpha(), 0.01F);
  thing.destroy();
  stage.tick();
  EXPECT_EQ(game.tweens.count(), before);
}

TEST_F(Timing, DelaysAndCountedLoops) {
  thing.moveLocalX(6, 0.2F, Ease::Linear, 0.5F).loop(Loop::Yoyo, 4);
  // The 30 ticks of delay come once, then four legs of 12 follow. Tick 42 ends the first leg at 6,
  // 48 is halfway back, 66 ends the third, and by 126 the fourth has long settled at 0.
  for (const auto& [ticks, x] : {std::pair{30, 0.F}, {12, 6.F}, {6, 3.F}, {18, 6.F}, {60, 0.F}}) {
    stage.tick(ticks);
    EXPECT_NEAR(thing.localPosition().x, x, 1e-4) << "at tick " << game.now();
  }
}

TEST_F(Timing, AnIdDrivesSeveralTweensWhichKeepTheirPose) {
  stage.tick(10);
  playTween("wave");
  stage.tick(10);
  // Playing a running tween does not restart it: 20 ticks have passed at the pause, hence 6 x 20 /
  // 60 = 2 and an angle of 20.
  playTween("wave");
  stage.tick(10);
  pauseTween("wave");
  stage.tick(10);
  EXPECT_FLOAT_EQ(find("hand").localPosition().x, 2);
  EXPECT_FLOAT_EQ(find("foot").angle(), 20);
  playTween("wave");
  stage.tick(10);
  EXPECT_FLOAT_EQ(find("hand").localPosition().x, 3);
}

TEST_F(Timing, TheFirstSingletonStaysAndLaterCopiesGo) {
  stage.open(R"({"name": "first", "components": {"Keeper": {}}})");
  stage.open(R"({"name": "second", "components": {"Keeper": {}}})");
  EXPECT_EQ(Keeper::Instance().object().name(), "first");
  EXPECT_THAT(game.scene.named("second"), IsEmpty());

  find("first").destroy();
  stage.tick();
  // With the first one destroyed, Instance() makes a new keeper, and that one too must survive a
  // change of scene.
  const Keeper* made = &Keeper::Instance();
  stage.open("");
  EXPECT_EQ(&Keeper::Instance(), made);
}

}  // namespace
}  // namespace tv
