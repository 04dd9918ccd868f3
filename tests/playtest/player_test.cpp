/*
 * Plays a small made-up task in a fresh game, following a text walkthrough, and checks how the run
 * ends or which reason a failure gives. The Chores component holds the game logic and is driven by
 * the objects of kScene. playChores applies a list of text edits to both kScene and kWalkthrough,
 * plays them with a scripted player or a seeded toddler, and returns the failure text, the saved
 * result and the event trace. The tests differ in their edits, the seed and the two flags.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "app/game.h"
#include "interaction/hints.h"
#include "interaction/swipe_gesture.h"
#include "interaction/task_drag.h"
#include "interaction/wipe_gesture.h"
#include "playtest/toddler.h"
#include "support/stage.h"

namespace tv {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ChoreDrag : public TaskDrag {};

// Two toys go into a bin, a bell is tapped twice, an advertisement comes, a cloth slides in, wipes
// a spot and is put away, and a swipe ends it.
class Chores : public TaskController {
 public:
  void configure(Fields& fields) override {
    // Only the exact text yes makes the cloth hasty; a missing field or any other text does not.
    hasty_ = fields.has("hasty") && fields.text("hasty") == "yes";
    bind("Bell", &Chores::Bell);
    bind("CloseAd", [] {
      // Undoes the two steps with which Bell brings the advertisement.
      find("AdClose").deactivate();
      engine().setPaused(false);
    });
  }

  void start() override {
    for (const char* toy : {"toy1", "toy2"}) {
      rule<ChoreDrag>(toy, {.target = "bin", .drop = [this](const Object& dropped) {
                              dropped.hide();
                              // Counts drops of either toy, so their order does not matter; the
                              // bell answers taps from the second drop on.
                              if (++binned_ == 2) find("bell").setTapEnabled(true);
                            }});
      makeDraggable<ChoreDrag>(toy);
    }
    // No target is given here, so moveCloth itself decides when a drag of the cloth is over. The
    // cloth cannot be dragged until Bell reaches its last step.
    rule<ChoreDrag>("cloth", {.drag = [this](const Object& cloth) { moveCloth(cloth); }});
  }

  void update() override {
    // The order of the tests matters: no swipe is polled before the sign is up, and the direction
    // is read only after a poll succeeds. Hiding the sign closes this path again.
    if (!find("swipeSign").shown() || !swipe_.poll() || !swipe_.right()) return;
    find("swipeSign").hide();
    preferences().setInt("finished", 1);
  }

 private:
  Sequence Bell() {
    // Taps are off during the wait, so a quick second tap cannot start a second sequence beside
    // this one.
    find("bell").setTapEnabled(false);
    co_await wait(0.5);

    // First ring: rings_ becomes 1, taps come back and the sequence ends below. Second ring:
    // rings_ becomes 2, taps stay off and the advertisement follows.
    find("bell").setTapEnabled(++rings_ < 2);
    if (rings_ < 2) co_return;
    ad_.activate();
    engine().setPaused(true);
    co_await wait(1);

    find("cloth").moveLocal({2, -2}, 1, Ease::Linear);
    // The slide takes 1 second, so 1.1 lets the cloth come to rest before it can be grabbed. A
    // hasty cloth becomes draggable while still moving.
    if (!hasty_) co_await wait(1.1);
    makeDraggable<ChoreDrag>("cloth");
  }

  void awake() override {
    // Takes a handle to AdClose while it is still inactive. The scene must hold an object of that
    // name, since front() of an empty list is undefined.
    ad_ = Object(engine().scene.named("AdClose").front()->shared_from_this());
  }

  // One drag ends and the next begins in the same tick.
  void moveCloth(const Object& cloth) {
    // The cloth has two places in turn: the spot until it is wiped, then the bin.
    if (!DropTarget(wiped_ ? "bin" : "spot").holds(cloth)) return;
    // Each call with the cloth over the spot makes one wiping step. In the second phase the wipe
    // is already done, so this line lets the call through.
    if (!wipe_.done()) return wipe_.step();
    endDrag(cloth);
    // exchange returns the old value. After the spot it is false, so the cloth becomes draggable
    // again below; after the bin it is true, so the sign appears instead.
    if (std::exchange(wiped_, true)) return find("swipeSign").show();
    makeDraggable<ChoreDrag>(cloth);
  }

  bool hasty_ = false;  // the cloth takes presses while it arrives
  int binned_ = 0;
  int rings_ = 0;
  bool wiped_ = false;
  Object ad_;
  WipeGesture wipe_{.sprites = {"spot"}, .alphaStep = -0.005};
  SwipeGesture swipe_;
};

// The tests find their edits by exact text in here, down to the spaces, so a reformatted entry can
// leave an edit without effect.
constexpr const char* kScene = R"(
  {"name": "chores", "components": {"Chores": {"hasty": "no"}}},
  {"name": "bin", "sprite": "shared/props/dustbinBack", "at": [0, 3], "box": [1, 1]},
  {"name": "spot", "sprite": "shared/props/dust1", "at": [-2, -3]},
  {"name": "toy1", "sprite": "shared/props/sponge", "at": [-2, 0], "collider": [1, 1, 0.4, 0]},
  {"name": "toy2", "sprite": "shared/props/sponge", "at": [2, 0], "box": [1.2, 1.2]},
  {"name": "bell", "sprite": "shared/props/glue", "at": [0, -1], "box": [1, 1], "tap": "Bell"},
  {"name": "cloth", "sprite": "shared/props/cloth", "at": [8, -2], "box": [2, 2]},
  {"name": "swipeSign", "sprite": "shared/ui/arrow", "hidden": true},
  {"name": "AdClose", "sprite": "shared/ui/cross", "at": [2, 4], "box": [1, 1], "active": false,
   "unpaused": true, "click": "CloseAd"})";

// Failures cite these lines by number: the first tap is chores.txt:4 and the swipe is
// chores.txt:8.
constexpr const char* kWalkthrough = R"(any order
  drag toy1..2 to bin
end
tap bell
tap bell  # it is armed anew
hold cloth on spot
drag cloth to 0,3
swipe -1,1 by 2,0 when swipeSign
)";

// Replaces some text of the scene or the walkthrough.
struct Edit {
  std::string from;
  std::string to;

  std::string appliedTo(std::string text) const {
    // Only the first match is replaced: "tap bell" to "tap gong" changes the first tap and leaves
    // the second. An empty or absent text changes nothing, which is needed because each edit is
    // tried on both the scene and the walkthrough.
    const std::size_t at = from.empty() ? std::string::npos : text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }
};

struct Played {
  // Empty if the walkthrough ran through.
  std::string failure;
  bool finished = false;
  std::string trace;
};

std::string edited(std::string text, const std::vector<Edit>& edits) {
  // Each edit sees the result of those before it, so a later one may match text that an earlier
  // one put in.
  for (const Edit& edit : edits) text = edit.appliedTo(text);
  return text;
}

// With a seed, by a toddler.
Played playChores(const std::vector<Edit>& edits = {},
                  std::optional<std::uint64_t> seed = std::nullopt, bool byEye = false,
                  bool strict = false) {
  Game game{testConfig()};
  // The component must be known by name before the scene that uses it is opened.
  engine().components.add<Chores>("Chores");
  Stage stage{game.engine()};
  stage.expectFaults();
  stage.open(edited(kScene, edits));

  Hand hand;
  // Time passes for the hand by ticking the engine.
  hand.advance = [] { engine().tick(); };
  const ScratchFolder folder;
  const auto lines = readWalkthrough({folder.write("chores.txt", edited(kWalkthrough, edits))});
  Played played;
  try {
    if (seed) {
      // The toddler takes neither byEye nor strict.
      Toddler(hand, *seed).play(lines);
    } else {
      Player player(hand);
      player.byEye = byEye;
      player.strict = strict;
      player.play(lines);
    }
  } catch (const PlayFailure& failure) {
    // Only a PlayFailure becomes a result; any other exception leaves this function.
    played.failure = failure.what();
  }
  played.finished = preferences().getInt("finished") == 1;
  for (const TraceEvent& event : stage.events()) {
    if (event.kind != "scene") played.trace += event.jsonLine();  // its file's name varies
  }
  return played;
}

TEST(Playtest, PlaysASceneToItsEnd) {
  const Played played = playChores();
  EXPECT_EQ(played.failure, "");
  EXPECT_TRUE(played.finished);
}

TEST(Playtest, NamesTheLineAndTheReasonOfAFailure) {
  const std::string last = R"({"name": "swipeSign")";
  // Puts the new object directly before swipeSign and keeps the commas of the list right.
  const auto adding = [&](const std::string& object) { return Edit{last, object + "," + last}; };
  const struct {
    Edit edit;
    // Either a place in the walkthrough file or the text of the gesture.
    const char* line;
    const char* reason;
  } cases[] = {
      {{"tap bell", "tap gong"}, "chores.txt:4", "there is no object \"gong\""},
      {{R"("name": "cloth")", R"("name": "rag")"}, "chores.txt:5", "scene fault"},
      {{"[0, 3]", "[5, 3]"}, "drag toy1", "the target bin is off screen"},
      {{"[0, -1]", "[0, -5.5]"}, "tap bell", "under the banner"},
      {adding(R"({"name": "lid", "at": [2, 0], "collider": [2, 2], "blocks": true})"), "drag toy2",
       "covered by \"lid\""},
      {{"[1.2, 1.2]", "[1.2, 1.2], \"scale\": 0.7"}, "drag toy2", "too small"},
      {{"[1.2, 1.2]", "[1.2, 1.2], \"alpha\": 0"}, "drag toy2", "invisible"},
      {adding(R"({"use": "tapHint", "name": "early", "on": "bell", "hidden": false})"), "drag toy1",
       "the hint \"early\" shows on \"bell\""},
      {{"to 0,3", "to 2,3"}, "chores.txt:7", "the drag has not ended"},
      {{"by 2,0", "by 0,2"}, "chores.txt:8", "no effect"},
      {{"[2, 4]", "[6, 4]"}, "tap bell", "the advertisement cannot be closed"},
  };
  // Each case breaks one thing. With the cloth renamed, for example, the fault comes at the second
  // tap, where Bell looks for it; a drag to 2,3 misses the bin, which ends at x 0.5, so moveCloth
  // does not end it.
  for (const auto& [edit, line, reason] : cases) {
    EXPECT_THAT(playChores({edit}).failure, AllOf(HasSubstr(line), HasSubstr(reason)));
  }
}

TEST(Playtest, TheToddlerFinishesAndTheSameSeedGivesTheSameRun) {
  std::set<std::string> traces;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const Played played = playChores({}, seed);
    EXPECT_EQ(played.failure, "") << seed;
    EXPECT_TRUE(played.finished) << seed;
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole traces.
    EXPECT_TRUE(played.trace == playChores({}, seed).trace) << seed;
    traces.insert(played.trace);
  }
  // Forty different traces: no two seeds may lead to the same run.
  EXPECT_EQ(traces.size(), 40U);
}

TEST(Playtest, OnlyTheToddlerStrandsAToolThatCanBeGrabbedWhileItArrives) {
  const Edit hasty{R"("no")", R"("yes")"};
  EXPECT_EQ(playChores({hasty}).failure, "");
  std::string failures;
  // Not every seed has to fail; the joined text must contain both phrases somewhere.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) failures += playChores({hasty}, seed).failure;
  EXPECT_THAT(failures, AllOf(HasSubstr("hold cloth"), HasSubstr("off screen")));
}

// By eye, the bin is drawn above its bounds, the bell's drawing hangs below its collider, and the
// cloth's last place is a point. Mended, the chores play; undo any one mend and it is named. A toy
// carried straight across the bin's bounds would count on its way, so one comes from the side.
TEST(Playtest, ByEyeGrabsAndAimsByTheDrawings) {
  const Edit binDrawn{"shared/props/dustbinBack", "shared/props/dust1"};
  const Edit bellDrawn{R"([0, -1], "box": [1, 1])", "[0, -1]"};
  const Edit overBin{"to 0,3", "to 0,3 over bin"};
  const std::vector mended{binDrawn, bellDrawn, overBin};
  const Played played = playChores(mended, std::nullopt, true);
  EXPECT_EQ(played.failure, "");
  EXPECT_TRUE(played.finished);
  EXPECT_EQ(playChores(mended).failure, "") << "the marks change nothing else";

  // A cloth whose pivot lies far above its drawing counts only when aimed by that pivot.
  const Edit pivotAbove{"shared/props/cloth", "shared/props/glue"};
  const Edit tips[] = {{"on spot", "on spot tip"}, {"over bin", "over bin tip"}};
  // The first three cases each leave out one mend; the fourth has all three but also moves the
  // cloth's pivot.
  const struct {
    std::vector<Edit> edits;
    const char* line;
    const char* reason;
  } cases[] = {
      {{bellDrawn, overBin, {"[-2, 0]", "[-3, 4.3]"}},
       "drag toy1 to bin",
       "\"bin\" spans -0.50,2.50 to 0.50,3.50"},
      {{binDrawn, overBin}, "tap bell", "at the middle of its drawing, 0.00,-1.90"},
      {{binDrawn, bellDrawn}, "drag cloth", "the place 0.00,3.00 is a point, not a drawing"},
      {{binDrawn, bellDrawn, overBin, pivotAbove}, "hold cloth", "let go before it was done"},
  };
  for (const auto& [edits, line, reason] : cases) {
    EXPECT_THAT(playChores(edits, std::nullopt, true).failure,
                AllOf(HasSubstr(line), HasSubstr(reason)));
  }
  std::vector tipped{binDrawn, bellDrawn, overBin, pivotAbove};
  // The tips must come after overBin, since "over bin" enters the walkthrough only through that
  // edit.
  tipped.insert(tipped.end(), std::begin(tips), std::end(tips));
  EXPECT_EQ(playChores(tipped, std::nullopt, true).failure, "");

  // A drawing without a name goes by its sprite's id.
  const Edit unnamedTray{R"({"name": "swipeSign")",
                         R"({"sprite": "shared/ui/tray", "at": [0, 3], "scale": 0.15},
                            {"name": "swipeSign")"};
  // Takes the place of overBin, as both edits look for the same text.
  const Edit overTray{"to 0,3", "to 0,3 over tray"};
  EXPECT_EQ(playChores({binDrawn, bellDrawn, unnamedTray, overTray}, std::nullopt, true).failure,
            "");

  // A tray drawn beyond the bin: the way to it crosses the bin's bounds, which counts only when the
  // finger travels; strictly, it comes down on the tray and the drop is refused there.
  const Edit trayBeyond{R"({"name": "swipeSign")",
                        R"({"sprite": "shared/ui/tray", "at": [0, 3.9], "scale": 0.15},
                           {"name": "swipeSign")"};
  const Edit toysOverTray{"drag toy1..2 to bin", "drag toy1..2 to bin over tray"};
  const std::vector beyond{binDrawn, bellDrawn, overBin, trayBeyond, toysOverTray};
  EXPECT_EQ(playChores(beyond, std::nullopt, true).failure, "");
  EXPECT_THAT(playChores(beyond, std::nullopt, true, true).failure,
              AllOf(HasSubstr("drag toy1 to bin"), HasSubstr("let go before it was done")));
  EXPECT_EQ(playChores(mended, std::nullopt, true, true).failure, "");
}

}  // namespace
}  // namespace tv
