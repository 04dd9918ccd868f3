/*
 * Checks that things dragged into a box or bin, put in their place, or wiped over dust start what
 * follows exactly once. The fixture opens a small table scene with a controller; a test gives that
 * controller a rule for each dragged thing and then offers the thing for dragging. The stage plays
 * the finger: carry moves a thing and keeps hold of it, run lets time pass, and release lets go.
 * Packing and placing rules report through a Tally that counts in the fixture's own integers,
 * where the tests read the result.
 */
#include "interaction/packing.h"

#include <gmock/gmock.h>

#include "interaction/components.h"
#include "interaction/dust_spots.h"
#include "support/stage.h"

namespace tv {
namespace {

class PackDrag : public TaskDrag {};

class Controller : public TaskController {
 public:
  using TaskController::rule;
};

// The box is 2 by 2 about {0, 2}, so this covers all of it: x from -1 to 1 and y from 1 to 3. A
// drop at {0, 2} goes in, one at {-1, -1} misses.
const Rect kBoxMouth = Rect::spanning(-1, 1, 1, 3);
constexpr const char* kTable = R"(
    {"name": "box", "box": [2, 2], "at": [0, 2]},
    {"name": "boxFront", "box": [2, 1], "at": [0, 1.5], "hidden": true},
    {"name": "boxArrow", "box": [1, 1], "at": [0, 4], "hidden": true},
    {"name": "jar", "box": [1, 1], "at": [-2, -3], "order": 2},
    {"name": "jarRing", "box": [1, 1], "at": [-2, -3], "hidden": true},
    {"name": "cap", "box": [1, 1], "at": [2, -3], "order": 4},
    {"name": "capRing", "box": [1, 1], "at": [2, -3], "hidden": true},
    {"name": "DropSound", "sound": "put"})";

class Boxes : public testing::Test {
 protected:
  Boxes() {
    addInteractionComponents(game.components);
    open();
  }

  // A new scene gets a new controller, so the rules of an earlier round do not carry over.
  void open() {
    stage.open(kTable);
    controller = &createObject("controller").add<Controller>();
  }

  // Things that the box keeps, or, as a bin does, takes out of sight behind its front.
  Packing packing(bool keeps) const {
    // The flag moves three fields together: a bin brings up boxFront at Beat::Tipping, while a box
    // has Beat::Never and leaves it hidden.
    return {.mouth = kBoxMouth,
            .guide = "boxArrow",
            .heldOrder = 9,
            .hop = {.box = "box",
                    .shrink = {{.scale = 0.8, .seconds = 0.05}},
                    .duckTo = 0.7,
                    .over = {0, 3.5},
                    .riseSeconds = 0.1,
                    .behindOrder = 6,
                    .behindAt = Beat::Rising,
                    .front = keeps ? "" : "boxFront",
                    .frontAt = keeps ? Beat::Never : Beat::Tipping,
                    .landing = {{0, 2}, 0.2, 1, "DropSound"},
                    .keeps = keeps},
            .things = {{"jarIn", "jar", "jarRing", 30}, {"capIn", "cap", "capRing", -30}}};
  }

  // The rules share one tally, so the jar and the cap together reach its goal of 2.
  void use(const Packing& things) {
    for (std::size_t index = 0; index < things.things.size(); ++index) {
      controller->rule<PackDrag>(things.things[index].item, things.ruleFor(index, tally));
    }
    things.ringAndOffer<PackDrag>();
  }

  Engine game{testConfig()};
  Stage stage{game};
  Controller* controller;
  int packed = 0;
  int full = 0;
  // Stands after the counters it uses, since members are set up in this order. It counts in packed
  // itself, so setting packed to 0 begins a new round.
  Tally tally{packed, 2, [this] { ++full; }};
};

// The jar's row names no resting order, so it goes back to the scene's 2; the cap's row says 7,
// which wins over the scene's 4.
TEST_F(Boxes, ACarriedThingLetGoElsewhereLiesAtItsScenesOrderOrTheOneItsRowNames) {
  Packing things = packing(true);
  things.things[1].restingOrder = 7;
  use(things);
  const Object jar = find("jar");
  stage.carry(jar, {-1, -1});
  EXPECT_EQ(jar.order(), 9);
  EXPECT_FALSE(find("jarRing").shown());
  EXPECT_TRUE(find("boxArrow").shown());
  stage.release();
  EXPECT_EQ(jar.order(), 2);
  EXPECT_TRUE(find("jarRing").shown());
  EXPECT_FALSE(find("boxArrow").shown());

  // A step may have raised them meanwhile: that does not stay.
  for (const auto& [name, resting] : {std::pair{"jar", 2}, std::pair{"cap", 7}}) {
    const Object thing = find(name);
    // If the rule took the order found at pickup as the one to restore, the 5 would come back
    // instead of 2 or 7.
    thing.setOrder(5);
    stage.carry(thing, {-1, -1});
    stage.release();
    EXPECT_EQ(thing.order(), resting) << name;
  }
  EXPECT_EQ(packed, 0);
}

TEST_F(Boxes, EachThingInCountsOnceAndTheLastStartsWhatFollows) {
  for (const bool keeps : {true, false}) {
    SCOPED_TRACE(keeps ? "a box" : "a bin");
    open();
    packed = full = 0;
    // The record of sounds runs on from round to round, so each round compares with the number at
    // its own start.
    const std::size_t sounded = stage.ticksOf("sound", "DropSound").size();
    use(packing(keeps));

    // The jar is taken as soon as it reaches the mouth: it is counted below while the finger still
    // holds it.
    stage.carry("jar", {0, 2});
    EXPECT_FALSE(find("boxArrow").shown());
    // By now the 0.05 seconds of shrinking and the 0.1 of rising are over, so a bin's front is up.
    stage.run(0.35);
    EXPECT_EQ(find("boxFront").shown(), !keeps);
    stage.run(0.6);
    EXPECT_EQ(packed, 1);
    EXPECT_EQ(full, 0);
    stage.release();

    stage.carry("cap", {0, 2});
    stage.run(1);
    EXPECT_EQ(packed, 2);
    EXPECT_EQ(full, 1);
    EXPECT_FALSE(find("boxFront").shown());
    EXPECT_EQ(stage.ticksOf("sound", "DropSound").size(), sounded + 2);
    for (const char* name : {"jar", "cap"}) {
      const Object thing = find(name);
      EXPECT_EQ(thing.parent() == find("box"), keeps) << name;
      EXPECT_EQ(thing.shown(), keeps) << name;
      EXPECT_EQ(thing.order(), 6) << name;
    }
    stage.release();
  }
}

TEST_F(Boxes, APlacedThingStandsInItsPlaceAtOnceOrOnceItHasSettled) {
  // With 0 the jar is swapped for jarOnShelf on arrival; with 0.2 jarReact shows first, and the
  // tally waits until that time is over.
  for (const double settle : {0.0, 0.2}) {
    SCOPED_TRACE(settle);
    stage.open(R"(
      {"name": "jar", "box": [1, 1], "at": [-2, -3]},
      {"name": "jarRing", "box": [1, 1], "at": [-2, -3], "hidden": true},
      {"name": "jarReact", "box": [2, 2], "at": [0, 2], "hidden": true},
      {"name": "jarOnShelf", "box": [1, 1], "at": [0, 2], "hidden": true},
      {"name": "PutSound", "sound": "put"})");
    controller = &createObject("controller").add<Controller>();
    packed = full = 0;
    const Placing placing{.heldOrder = 9,
                          .sound = "PutSound",
                          .things = {{"jarUp", "jar", "jarRing", "jarReact", "jarOnShelf"}},
                          .settle = settle};
    controller->rule<PackDrag>("jar", placing.ruleFor(0, Tally{packed, 1, [this] { ++full; }}));
    placing.ringAndOffer<PackDrag>();

    stage.carry("jar", {0, 1.5});
    EXPECT_EQ(find("jarReact").shown(), settle > 0);
    EXPECT_EQ(full, settle > 0 ? 0 : 1);
    stage.run(settle + 0.05);
    EXPECT_FALSE(find("jarReact").shown() || find("jar").shown());
    EXPECT_TRUE(find("jarOnShelf").shown());
    EXPECT_EQ(full, 1);
    stage.release();
  }
}

TEST(Tally, SeenAtOnceItRunsWithTheLastAndSeenAtTheNextCheckItWaitsForThatCheck) {
  int count = 0;
  int ran = 0;
  const Tally atOnce{count, 2, [&] { ++ran; }};
  atOnce.add();
  EXPECT_EQ(ran, 0);
  atOnce.add();
  EXPECT_EQ(ran, 1);

  count = ran = 0;
  // With Seen::AtNextCheck, reaching the goal in add runs nothing; the next check does, and a
  // further check does not repeat it.
  Tally checked{count, 2, [&] { ++ran; }, Seen::AtNextCheck};
  checked.check();
  checked.add();
  checked.add();
  EXPECT_EQ(ran, 0);
  checked.check();
  checked.check();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(count, 2);
}

TEST_F(Boxes, CleanDustStartsWhatFollowsOnceAtTheControllersCheck) {
  stage.open(R"(
    {"name": "cloth", "box": [1, 1], "at": [0, -3]},
    {"use": "dustSpot", "name": "D1", "box": [2, 2]},
    {"name": "Bar1", "children": [{"name": "BarFront1", "scale": [0, 1]}]},
    {"name": "DCSound", "sound": "wipe", "loop": true}, {"name": "BagCleaningSound", "sound": "put"})");
  controller = &createObject("controller").add<Controller>();
  DustSpots dust;
  dust.spots = {dustSpot("D1", 0.5F, 1)};
  controller->rule<PackDrag>("cloth", dust.clothRule(find("Bar1")));
  int clean = 0;
  dust.whenClean([&] { ++clean; });
  makeDraggable<PackDrag>("cloth");

  stage.carry("cloth", {0, 0});
  // Checking before each tick means that the tick that finishes the dust ends the loop with no
  // check after it, so clean is still 0 below. The limit of ten keeps a spot that stays dirty from
  // looping forever.
  for (int step = 0; step < 10 && !dust.allDone(); ++step) {
    dust.check();
    stage.tick();
  }
  EXPECT_EQ(clean, 0);
  ASSERT_TRUE(dust.allDone());
  dust.check();
  dust.check();
  EXPECT_EQ(clean, 1);
  stage.release();
}

}  // namespace
}  // namespace tv
