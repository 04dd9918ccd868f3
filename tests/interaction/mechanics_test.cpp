#include <gmock/gmock.h>

#include "interaction/components.h"
#include "interaction/dust_spots.h"
#include "interaction/flip_loop.h"
#include "interaction/pop_up.h"
#include "interaction/stroke_counter.h"
#include "interaction/stroke_task.h"
#include "interaction/swipe_gesture.h"
#include "interaction/wipe_gesture.h"
#include "support/stage.h"

namespace tv {
namespace {

using testing::ElementsAre;

MATCHER_P(Near, expected, "") { return lengthOf(arg - expected) < 1e-3F; }

class ToolDrag : public TaskDrag {};

class Controller : public TaskController {
 public:
  using TaskController::rule;
  // Runs in every update and lets a test hook its own polling into the tick. It starts as a
  // function that does nothing, because calling an empty std::function throws.
  std::function<void()> poll = [] {};
  void update() override { poll(); }
};

class Mechanics : public testing::Test {
 protected:
  Mechanics() {
    addInteractionComponents(game.components);
    stage.open(R"(
      {"name": "tool", "box": [1, 1], "at": [0, -3]},
      {"name": "toolReact", "box": [2, 2], "at": [0, 2], "hidden": true},
      {"use": "dragHint", "name": "toolInd", "id": "toolID", "from": "tool", "to": "toolReact"},
      {"use": "dustSpot", "name": "D1", "box": [2, 2]},
      {"use": "dustSpot", "name": "D2", "box": [2, 2], "at": [1, 0]},
      {"name": "Bar1", "children": [{"name": "BarFront1", "scale": [0, 1]}]},
      {"name": "DCSound", "sound": "wipe", "loop": true}, {"name": "BagCleaningSound", "sound": "put"},
      {"use": "celebration", "name": "End"},
      {"name": "bg", "box": [1, 1], "at": [2, 4], "components": {"DragSelection": {}}})");
    tool = find("tool");
    // Created after the scene is opened, since opening another scene takes the objects of the old
    // one with it.
    controller = &createObject("controller").add<Controller>();
    makeDraggable<ToolDrag>(tool);
  }

  Engine game{testConfig()};
  Stage stage{game};
  Object tool;
  Controller* controller;
};

TEST_F(Mechanics, ADragKeepsItsGripJumpsBackAndEndsWhenThePivotIsInside) {
  std::string heard;
  controller->rule<ToolDrag>("tool", {.press = [&] { heard += 'P'; },
                                      .drag = [&] { heard += 'd'; },
                                      .target = "toolReact",
                                      .drop = [&] { heard += '!'; },
                                      .release = [&] { heard += 'R'; }});
  tool.get<ToolDrag>()->ActionMoveEvent.subscribe([&] { heard += 'm'; });

  // The finger lands 0.4 above the tool's pivot and that distance is kept, so a finger at 1.2
  // holds the pivot at 0.8. The target covers y 1 to 3: the tool's box already overlaps it, but
  // the pivot is outside, and the release sends the tool home.
  stage.press({0, -2.6});
  stage.moveTo({0, 1.2});
  EXPECT_THAT(tool.position(), Near(Vec2(0, 0.8)));
  stage.release();
  EXPECT_EQ(tool.position(), Vec2(0, -3));

  // Now the pivot itself reaches 1.2, inside the target, and the drop comes during the drag. It
  // ends the drag there and then, so the moves, release and tap that follow add no letter and the
  // tool stays put.
  stage.carry(tool, {0, 1.2});
  stage.moveTo({0, 0});
  stage.release();
  stage.tap({0, 1.2});
  EXPECT_THAT(tool.position(), Near(Vec2(0, 1.2)));
  EXPECT_EQ(heard, "PmdRPmd!");

  // The drop left the tool deaf to touches; making it draggable again brings it back to the
  // pointer.
  makeDraggable<ToolDrag>(tool);
  EXPECT_EQ(Pointer::pick({0, 1.2}), tool);
}

TEST_F(Mechanics, ATargetsEdgeIsOutside) {
  // On the right edge of the target, which spans x -1 to 1, and on the lower edge of the first
  // rectangle. The second rectangle begins at y 1.99 and so holds the point.
  tool.setPosition({1, 2});
  EXPECT_FALSE(DropTarget("toolReact").holds(tool));
  EXPECT_FALSE(DropTarget(Rect::spanning(0, 2, 2, 3)).holds(tool));
  EXPECT_TRUE(DropTarget(Rect::spanning(0, 2, 1.99, 3)).holds(tool));
}

TEST_F(Mechanics, ToolsOnATrackAndStripsMoveOnlySideways) {
  controller->rule<ToolDrag>("tool", {.drag =
                                          [](const Object& own) {
                                            // Each pair is a limit and the place to which a tool
                                            // beyond it is put back: carried to x 2 it is past
                                            // 0.28 and ends at 0.27. The y of -3 remains because
                                            // the rule moves along x alone.
                                            keepOnTrack(own, {-0.14, -0.13}, {0.28, 0.27});
                                          },
                                      .alongX = true});
  stage.carry(tool, {2, 0});
  EXPECT_THAT(tool.position(), Near(Vec2(0.27, -3)));
  stage.release();

  // The strip stops at limits of its own: the finger asks for (-3, 0), and neither coordinate
  // follows it there.
  stage.carry("bg", {-3, 0});
  stage.release();
  EXPECT_THAT(find("bg").position(), Near(Vec2(-2.49, 1.06)));
}

TEST_F(Mechanics, AnItemPackedIntoASquashedBoxComesOutRight) {
  const Object box = find("toolReact");
  // Packing happens while the box is squashed. Were the tool simply to keep its world pose, its
  // own scale would become 1 / 0.82 = 1.22, and it would come out too large and too far off once
  // the box is back at 1.
  box.setScale({0.82, 0.82});
  packInto(tool, box);
  box.setScale({1, 1});
  EXPECT_THAT(tool.position(), Near(Vec2(0, -3)));
  EXPECT_THAT(tool.bounds().size(), Near(Vec2(1, 1)));
}

TEST_F(Mechanics, AHintStartsOnItsObjectWhereverThatIsAndReachesItsTarget) {
  // Moved after loading, so the hint has to read the position when it is shown rather than the one
  // in the scene.
  tool.setPosition({2, -1});
  Hint{"toolInd", "toolID"}.show();
  EXPECT_THAT(find("toolInd").position(), Near(Vec2(2, -1)));
  stage.run(1.4);
  EXPECT_THAT(find("toolInd").position(), Near(Vec2(0, 2)));
}

TEST_F(Mechanics, ADragHandIsSeenOnlyGoingForwardsAndNeverReachesPastTheRightEdge) {
  const Object hand = find("toolInd");
  Hint{"toolInd", "toolID"}.show();
  const float right = engine().camera.view().max.x;
  struct Moment {
    double after;  // seconds since the last
    float least;   // its alpha
    float most;
  };
  // The delays add up, so the hand is sampled at 0, 0.8 and 1.68 seconds: barely visible, fully
  // visible, barely visible again.
  for (const Moment moment : {Moment{0, 0.05F, 0.1F}, {0.8, 0.99F, 1}, {0.88, 0.05F, 0.12F}}) {
    stage.run(moment.after);
    EXPECT_GE(hand.alpha(), moment.least);
    EXPECT_LE(hand.alpha(), moment.most);
    EXPECT_FALSE(hand.node().renderer->flipX);
  }

  // This close to the edge an unflipped hand would reach out of view, so it is mirrored and its
  // bounds are held against the camera's right side.
  tool.setPosition({right - 0.2F, -3});
  stage.run(0.3);
  EXPECT_TRUE(hand.node().renderer->flipX);
  EXPECT_LE(hand.bounds().max.x, right);
}

TEST_F(Mechanics, ATapHandPressesInPlaceAndItsRippleSwellsOnlyWhileItShows) {
  stage.open(R"(
    {"name": "button", "box": [1, 1], "at": [1, -2]},
    {"use": "tapHint", "name": "hand", "id": "handID", "on": "button"})");
  const Object hand = find("hand");
  // The ripple is the hand's child, yet it is expected to stay on the button while the hand's
  // scale changes.
  const Object ripple = hand.child(0);
  Hint{"hand", "handID"}.show();
  stage.tick();
  float widest = 0;
  float faintest = 1;
  float pressed = 1;
  for (int tick = 0; tick < 60; ++tick) {
    EXPECT_THAT(hand.position(), Near(Vec2(1, -2)));
    EXPECT_THAT(ripple.position(), Near(Vec2(1, -2)));
    EXPECT_TRUE(ripple.shown());
    widest = std::max(widest, ripple.scale().x);
    pressed = std::min(pressed, hand.scale().x);
    // Alpha counts only once the ripple is wide, so being faint at the start of a swell cannot
    // pass for fading out at its end.
    if (ripple.scale().x > 0.9F) faintest = std::min(faintest, ripple.alpha());
    stage.tick();
  }
  EXPECT_LT(pressed, 0.9F);
  EXPECT_GT(widest, 1);
  EXPECT_LT(faintest, 0.3F);

  const auto eventsBefore = stage.events().size();
  Hint{"hand", "handID"}.hide();
  // The ripple follows the hand's state in the tick after it, and its own hiding must not appear
  // among the events counted below.
  stage.tick();
  EXPECT_FALSE(ripple.shown());
  EXPECT_EQ(stage.events().size(), eventsBefore + 2);  // the hand's hide and its tween's pause
}

TEST_F(Mechanics, WhatStandsForAHiddenDragGoesWithItUnseenByTheTrace) {
  stage.open(R"(
    {"name": "seen", "box": [1, 1], "at": [1, -2],
     "components": {"FollowsStandIn": {"standIn": "standIn"}}},
    {"name": "standIn", "box": [1, 1], "at": [0, -2], "hidden": true, "components": {"Drag": {}}},
    {"name": "place", "box": [1, 1], "at": [0, 3]})");
  const Object seen = find("seen");
  const Object standIn = find("standIn");
  // Lets the follower settle before events are counted.
  stage.tick();
  const auto eventsBefore = stage.events().size();

  stage.carry(standIn, {2, 1});
  // The two start one unit apart, at x 1 and x 0, and that offset is kept throughout the drag.
  EXPECT_THAT(seen.position(), Near(standIn.position() + Vec2(1, 0)));
  stage.release();  // it jumps back, and so does what is seen
  stage.tick();
  EXPECT_THAT(seen.position(), Near(Vec2(1, -2)));
  // From here on the trace may hold pointer events alone; a move or jump of the follower showing
  // up would fail.
  for (auto event = stage.events().begin() + eventsBefore; event != stage.events().end(); ++event) {
    EXPECT_EQ(event->kind, "pointer");
  }

  stage.carry(standIn, {0, 3});
  endDrag(standIn);  // put on its place: what is seen stays there until it is hidden
  stage.release();
  stage.tick();
  EXPECT_THAT(seen.position(), Near(standIn.position() + Vec2(1, 0)));
  hide("seen");
  stage.tick();
  EXPECT_THAT(seen.position(), Near(Vec2(1, -2)));
}

TEST_F(Mechanics, AWipeTakesItsStepsAndFillsTheBar) {
  WipeGesture wipe{{"D1", "D2"}, -0.004F, 0.004F};
  int steps = 0;
  for (; !wipe.done(); ++steps) wipe.step(find("Bar1"));
  // Both spots lose 0.004 of alpha a step and the bar gains as much, so 1 / 0.004 = 250 steps
  // finish them. The sums are of floats, hence the tolerance on the bar.
  EXPECT_EQ(steps, 250);
  EXPECT_LE(find("D2").alpha(), 0);
  EXPECT_NEAR(find("BarFront1").scale().x, 1, 1e-3);
}

TEST_F(Mechanics, DustSpotsFadeTogetherAndEachCountsOnce) {
  DustSpots dust;
  dust.spots = {dustSpot("D1", 0.2F, 0.25F), dustSpot("D2", 0.03F, 0.75F)};
  controller->rule<ToolDrag>("tool", dust.clothRule(find("Bar1")));
  // At x 0.5 the tool is over both spots, which cover -1 to 1 and 0 to 2, so they fade at the same
  // time at rates of their own.
  stage.carry(tool, {0.5, 0});
  stage.tick(5);
  EXPECT_EQ(dust.count(), 0);
  // The quick spot is finished one tick later and counts once; its arrow goes while the slow one's
  // stays.
  stage.tick();
  EXPECT_EQ(dust.count(), 1);
  EXPECT_FALSE(find("D1Arrow").shown());
  EXPECT_TRUE(find("D2Arrow").shown());

  stage.release();
  EXPECT_FALSE(find("D2Arrow").shown() || find("DCSound").playing());
  stage.carry(tool, {0.5, 0});
  stage.tick(26);
  EXPECT_FALSE(dust.allDone());
  stage.tick(20);
  EXPECT_TRUE(dust.allDone());
  // The last arguments of the two spots, 0.25 and 0.75, add up to the full width of the bar.
  EXPECT_EQ(find("BarFront1").scale().x, 1);

  // Put away while still held, the cloth falls silent and stays where it is.
  const Vec2 where = tool.position();
  // The drag component is taken off the tool here, so the release below finds nothing that would
  // send it home or play the sound of putting it down.
  DustSpots::putAway(tool);
  EXPECT_FALSE(find("DCSound").playing() || find("BagCleaningSound").playing());
  stage.release();
  EXPECT_THAT(tool.position(), Near(where));
  EXPECT_EQ(tool.get<ToolDrag>(), nullptr);
}

TEST_F(Mechanics, StrokesCountBothWaysAndMilestonesRepeatOnlyIfAsked) {
  for (const bool repeat : {true, false}) {
    int reached = 0;
    int ended = 0;
    Vec2 lastPos{0, 0};
    StrokeCounter counter{.tool = tool,
                          .threshold = 0.25F,
                          .milestones = {{2, [&] { ++reached; }}},
                          .milestonesRepeat = repeat,
                          .endCount = 3,
                          .atEnd = [&] { ++ended; },
                          .armed = true};
    // A stroke must exceed the threshold, so 0.25 does not count. 0.5 is the first and 0 the
    // second; the next two polls, at 0 and 0.1, leave the count at 2, and 3 makes it three. A
    // repeating milestone fires on each of the three polls that find 2, the other kind once.
    // Reaching the end disarms the counter, so the last 0 is ignored.
    for (const float x : {0.25F, 0.5F, 0.F, 0.F, 0.1F, 3.F, 0.F}) {
      tool.setPosition({x, 0});
      counter.poll(lastPos);
    }
    EXPECT_EQ(reached, repeat ? 3 : 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(counter.count, 3);
  }
}

// A finger may come down anywhere and jump: the tool lands in the middle of a reach too narrow for
// a stroke from there to either edge, and still every sweep across it counts.
TEST_F(Mechanics, AToolHeldInANarrowReachCountsEverySweepAcrossIt) {
  // The reach is 0.384 wide, so a full sweep passes the threshold of 0.3, while from -0.03 the
  // edges are just 0.194 and 0.19 away.
  const Rect reach = Rect::spanning(-0.224, 0.16, 0.349, 0.689);
  const StrokeTool towel{.reach = reach};
  controller->rule<ToolDrag>("tool", towel.rule(find("Bar1"), find("BarFront1")));
  Vec2 lastPos{0, 0};
  StrokeCounter strokes{.tool = tool,
                        .threshold = 0.3F,
                        .reach = reach,
                        .endCount = 99,
                        .atEnd = [] {},
                        .armed = true};
  controller->poll = [&] { strokes.poll(lastPos); };

  stage.press(tool.position());
  stage.moveTo({-0.03, 0.5});
  EXPECT_EQ(strokes.count, 0);
  // Positions beyond the reach are held at its edges. Two of the six moves repeat the edge they
  // are on, which leaves four arrivals; the first counts although it is shorter than the
  // threshold.
  for (const float x : {-1.F, -1.F, 1.F, 1.F, -1.F, 1.F}) stage.moveTo({x, 0.5});
  EXPECT_EQ(strokes.count, 4);
  EXPECT_THAT(tool.position(), Near(Vec2(0.16, 0.5)));
}

TEST_F(Mechanics, SwipesAreJudgedByTheirDirection) {
  SwipeGesture swipe;
  controller->poll = [&] { swipe.poll(); };
  // Right wins when x outweighs y and down when y outweighs x; an even diagonal, a swipe to the
  // left and no movement are neither.
  const std::tuple<Vec2, bool, bool> kCases[] = {{{2, 1}, true, false},
                                                 {{0, 0}, false, false},
                                                 {{1, -2}, false, true},
                                                 {{2, -2}, false, false},
                                                 {{-2, 0}, false, false}};
  for (const auto& [movement, right, down] : kCases) {
    stage.press({0, 0});
    stage.moveTo(movement);
    stage.tick();
    // Stops here if there is no travel, since the next line dereferences it.
    ASSERT_TRUE(swipe.travel());
    EXPECT_THAT(*swipe.travel(), Near(movement));
    stage.release();
    stage.tick();
    // The verdict is read after the release, when the travel itself is already gone.
    EXPECT_EQ(swipe.right(), right) << movement.x << ", " << movement.y;
    EXPECT_EQ(swipe.down(), down) << movement.x << ", " << movement.y;
    EXPECT_FALSE(swipe.travel());
  }
}

TEST_F(Mechanics, AFlipLoopRunsOnceAtATimeAndFinishesItsRound) {
  FlipLoop loop;
  loop.flip = [](bool flipped) { traceStep(flipped ? "flipped" : "back"); };
  for (int i = 0; i < 30; ++i) {
    // Called in every tick for 30 ticks; a running loop ignores it, or the steps would pile up.
    loop.start();
    stage.tick();
  }
  // Set at tick 30, in the second round of 24 ticks. That round still flips at 36 and returns at
  // 48, and no third one starts in the time that follows.
  loop.stopped = true;
  stage.run(2);
  EXPECT_THAT(stage.ticksOf("step", "flipped"), ElementsAre(12, 36));
  EXPECT_THAT(stage.ticksOf("step", "back"), ElementsAre(24, 48));
}

TEST_F(Mechanics, ACelebrationStopsParticlesThatWerePlayingAlready) {
  play("End");
  stage.tick();
  celebrate("End");
  stage.run(3);
  // The celebration begins at tick 1 and finds the particles playing, so the trace shows no second
  // start, but it does stop them 132 ticks, or 2.2 seconds, later.
  EXPECT_THAT(stage.ticksOf("particles", "End"), ElementsAre(0, 133));
}

TEST_F(Mechanics, AToolBeckonsOnlyWhileItIsLeftAloneWithoutAHand) {
  stage.open(R"(
    {"name": "tool", "box": [1, 1], "at": [1, -3], "components": {"Drag": {}}},
    {"name": "scenery", "box": [1, 1], "collider": [1, 1]},
    {"use": "tapHint", "name": "hand", "on": "tool", "hidden": false},
    {"use": "beckoning", "name": "twinkles"})");
  // The new scene has its own "tool", and the fixture's handle still refers to the old one.
  tool = find("tool");
  const Object twinkle = find("twinkles").child(0);
  const auto beckons = [&] {
    stage.run(0.7);
    // Rocking and twinkling must agree at whatever moment they are sampled.
    EXPECT_EQ(tool.node().rocked != 0, twinkle.shown());
    return twinkle.shown();
  };
  EXPECT_FALSE(beckons());

  hide("hand");
  EXPECT_TRUE(beckons());
  EXPECT_THAT(twinkle.position(), Near(tool.position()));
  // One twinkle is in use, for the tool; the scenery has a collider but no drag and gets none.
  EXPECT_FALSE(find("twinkles").child(1).shown());
  // The bounds are read while the tool rocks, so the rocking must not reach its box.
  EXPECT_THAT(tool.bounds().size(), Near(Vec2{1, 1}));

  stage.carry(tool, {0, 2});
  EXPECT_FALSE(beckons());
  stage.release();
  EXPECT_TRUE(beckons());
  endDrag(tool);
  EXPECT_FALSE(beckons());
}

TEST_F(Mechanics, ACueHandCarriesTheFirstThingThatWaitsWhileNothingElseShowsTheWay) {
  stage.open(R"(
    {"name": "first", "box": [1, 1], "at": [-2, -3]},
    {"name": "second", "box": [1, 1], "at": [2, -3], "components": {"Drag": {}}},
    {"use": "tapHint", "name": "hand", "on": "second"},
    {"name": "cues", "components": {"CueHands": {}}, "children": [
      {"use": "dragHint", "name": "firstCue", "from": "first", "to": [0, 2]},
      {"use": "dragHint", "name": "secondCue", "from": "second", "to": [0, 2]}]})");
  const auto showing = [&] {
    // Gives the cues time to settle, then joins the names of those shown, so two at once would be
    // noticed as well.
    stage.run(0.4);
    std::string cues;
    for (const char* cue : {"firstCue", "secondCue"}) cues += find(cue).shown() ? cue : "";
    return cues;
  };
  EXPECT_EQ(showing(), "secondCue");

  // "first" comes earlier among the cues but could not be dragged until now; as soon as it can, it
  // takes over from "second".
  find("first").add<Drag>();
  EXPECT_EQ(showing(), "firstCue");
  show("hand");
  EXPECT_EQ(showing(), "");
  hide("hand");
  // Holding any of the tools silences the cues, even though the one carried is not the one being
  // cued.
  stage.carry("second", {0, 0});
  EXPECT_EQ(showing(), "");
  stage.release();
  EXPECT_EQ(showing(), "firstCue");
}

TEST_F(Mechanics, AStandInShowsWithOrWithoutAnotherDrawingAndLeavesNoTrace) {
  stage.open(R"(
    {"name": "old", "sprite": "shared/props/sponge"},
    {"name": "gone", "sprite": "shared/props/sponge", "components": {"ShowsWith": {"with": "old"}}},
    {"name": "new", "sprite": "shared/props/sponge", "hidden": true,
     "components": {"ShowsWith": {"without": "old"}}})");
  const auto showing = [&] {
    stage.tick();
    return std::string(find("gone").shown() ? "gone" : "") + (find("new").shown() ? "new" : "");
  };
  EXPECT_EQ(showing(), "gone");
  const std::size_t lines = stage.events().size();
  hide("old");
  EXPECT_EQ(showing(), "new");
  EXPECT_EQ(stage.events().size(), lines + 1);  // the step's own hide, and nothing of theirs
  show("old");
  EXPECT_EQ(showing(), "gone");
}

TEST_F(Mechanics, ARingStaysUnderItsItemWhenItsCircleIsSortedToTheFront) {
  stage.open(
      R"({"name": "jar", "order": 2, "children": [{"use": "ring", "circle": "c", "order": 1}]})");
  const Object disc = find("c").child(0);
  // Raises the circle far above the jar's order of 2. The disc is its child but must keep order 1,
  // or it would be drawn over the item it belongs under.
  setOrder(12, "c");
  pulse("c");
  stage.tick();
  EXPECT_TRUE(disc.shown());
  EXPECT_EQ(disc.order(), 1);
  hide("c");
  stage.tick();
  EXPECT_FALSE(disc.shown());
}

}  // namespace
}  // namespace tv
