/*
 * Checks to the tick when sounds, bursts and buttons come in the sequences of Level 1. Each row of
 * a table says how to start a sequence and lists its beats with the waits that lead up to them.
 * One parameterized test runs every row: it starts the sequence, notes the starting tick, lets ten
 * seconds pass, and looks for each beat in the stage's record.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/ticks.h"
#include "levels/level1/scene1_script.h"
#include "support/level_test.h"

namespace tv {
namespace {

using testing::Contains;

// Something that happens once the waits of its sequence up to it have passed.
struct Beat {
  // These three are handed to stage.ticksOf as they are, so they must match the record's own
  // words.
  const char* kind;
  const char* name;
  const char* detail;
  // Counted from the start of the sequence, not from the beat before. They stay separate because
  // each is turned into ticks by itself, so one summed number could come out differently. An empty
  // list means the starting tick.
  std::vector<double> waits;
};

// Water that runs and bursts that close pop-ups: a playthrough passes whether they come late or
// stop early.
struct Timeline {
  const char* what;
  std::function<void(Scene1Script&)> start;
  const char* tapped;  // the handler that the start taps, or null if it calls the step itself
  std::vector<Beat> beats;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a test fails,
// so it must stay in the namespace of Timeline.
void PrintTo(const Timeline& timeline, std::ostream* out) { *out << timeline.what; }

// The faucet of the brush sponges' sink, bound to `handler`.
std::function<void(Scene1Script&)> openFaucet(const char* handler) {
  // Captures the bare pointer, so the name must outlive the table; the string literals passed
  // below do.
  return [handler](Scene1Script& level) {
    level.SubScene5.activate();
    find("PopUp5").setScale({1, 1});
    const Object faucet = find("tap-frontPU5");
    // The row's tapped field must name this same handler, because the test looks up its tick to
    // know when the sequence began.
    faucet.setHandler(handler);
    faucet.setTapEnabled(true);
  };
}

const Timeline kTimelines[] = {
    {"the jug pours",
     [](Scene1Script& level) {
       // The water sounds from 0.1 seconds until 0.1 + 0.2 + 0.6 + 0.3 + 1.8 = 3 seconds, and the
       // arrival sound follows at 4.1.
       activate(level.SubScene1, level.SubScene2, level.SubScene3);
       level.Jug1_Wait();
     },
     nullptr,
     {{"sound", "JugWaterS", "play", {0.1}},
      {"sound", "JugWaterS", "stop", {0.1, 0.2, 0.6, 0.3, 1.8}},
      {"sound", "OBArriveSound", "play", {0.1, 0.2, 0.6, 0.3, 1.8, 0.3, 0.5, 0.3}}}},
    {"the vinegar pours",
     [](Scene1Script& level) {
       activate(level.SubScene1, level.SubScene2, level.SubScene3);
       level.BtlVin_Wait();
     },
     nullptr,
     {{"sound", "BtlWaterS", "play", {0.02, 0.24}},
      {"sound", "BtlWaterS", "stop", {0.02, 0.24, 2}}}},
    {"the tap rinses the soaked brushes",
     [](Scene1Script& level) {
       // The water starts in the same tick as the step and stops 2.8 seconds later.
       activate(level.SubScene1, level.SubScene2, level.SubScene3);
       level.TapBtn_fun();
     },
     nullptr,
     {{"sound", "HandBasinSound", "play", {}},
      {"sound", "HandBasinSound", "stop", {0.2, 0.4, 0.3, 0.6, 0.4, 0.9}}}},
    {"the faucet rinses the first mended brush",
     openFaucet("TapBtnPU5_fun"),
     "TapBtnPU5_fun",
     {{"sound", "SelectSound", "play", {}},
      {"sound", "HandBasinSound", "play", {0.1}},
      {"sound", "HandBasinSound", "pause", {0.1, 0.35, 0.8, 0.1, 1}},
      {"sound", "OBArriveSound", "play", {0.1, 0.35, 0.8, 0.1, 1, 0.25}}}},
    {"the faucet rinses the second mended brush",
     openFaucet("TapBtnb2PU5_fun"),
     "TapBtnb2PU5_fun",
     {{"sound", "HandBasinSound", "play", {0.1}},
      {"sound", "HandBasinSound", "stop", {0.1, 0.35, 0.9, 0.1, 1}}}},
    {"the towel pop-up closes",
     [](Scene1Script& level) {
       // The burst starts after 1.47 seconds and ends 2.2 later, at 3.67; the button to the next
       // level follows at 4.98.
       activate(level.SubScene3, level.p3);
       level.DryerOut_fun();
     },
     nullptr,
     {{"particles", "PopUpEndParticle", "play", {0.23, 0.1, 0.02, 0.2, 0.52, 0.4}},
      {"particles", "PopUpEndParticle", "stop", {0.23, 0.1, 0.02, 0.2, 0.52, 0.4, 2.2}},
      {"activate",
       "LevelNext_Btn",
       "",
       {0.23, 0.1, 0.02, 0.2, 0.52, 0.4, 2.2, 0.05, 1, 0.05, 0.06, 0.15}}}},
    {"the brush sponges' pop-up closes",
     [](Scene1Script& level) {
       level.SubScene5.activate();
       level.B2SpongeOut_Wait();
     },
     nullptr,
     {{"particles", "PopUpEndParticle2", "play", {0.25, 0.42, 0.55, 0.5, 0.4, 0.5, 0.4, 0.52}},
      {"activate",
       "LevelNext_Btn",
       "",
       {0.25, 0.42, 0.55, 0.5, 0.4, 0.5, 0.4, 0.52, 2.2, 0.05, 1.08, 0.04}}}},
    {"the towel opens on the dry blenders",
     [](Scene1Script& level) {
       level.SubScene7.activate();
       level.TowelBtn();
     },
     nullptr,
     {{"sound", "SelectSound", "play", {}},
      {"particles", "PopUpEndParticle3", "play", {0.05, 0.2, 0.25, 0.65, 0.3, 0.65, 0.4}},
      {"activate",
       "LevelNext_Btn",
       "",
       {0.05, 0.2, 0.25, 0.65, 0.3, 0.65, 0.4, 2.2, 0.05, 1.04, 0.06, 0.06}}}},
    {"the holders' pop-up closes",
     [](Scene1Script& level) {
       level.SubScene8.activate();
       level.BH2Complete_Wait();
     },
     nullptr,
     {{"particles", "PopUpEndParticle5", "play", {0.55, 0.7}},
      {"activate",
       "LevelNext_Btn",
       "",
       {0.55, 0.7, 2.2, 0.05, 1.03, 0.06, 0.06, 0.08, 0.66, 0.54, 0.1}}}},
};

// LevelTest already brings the test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class Level1Timing : public LevelTest<Scene1Script, 1>,
                     public testing::WithParamInterface<Timeline> {};

TEST_P(Level1Timing, EachSoundAndBurstComesAfterItsWaits) {
  const Timeline& timeline = GetParam();
  long started = game.engine().now();
  timeline.start(level());
  if (timeline.tapped) {
    stage.tap(find("tap-frontPU5").position());
    // The tap itself may take time, so counting begins at the tick in which the handler ran. If it
    // did not run, at(0) throws and the test fails.
    started = stage.ticksOf("handler", timeline.tapped).at(0);
  }
  // Long enough for the slowest row, the brush sponges' pop-up, whose last beat comes after about
  // 6.9 seconds.
  stage.run(10);

  for (const Beat& beat : timeline.beats) {
    const long after = std::accumulate(
        beat.waits.begin(), beat.waits.end(), 0L,
        [](long sum, double seconds) { return sum + std::max(1L, ticksFor(seconds)); });
    // The same sound may be recorded at other ticks as well; one of them has to match exactly.
    EXPECT_THAT(stage.ticksOf(beat.kind, beat.name, beat.detail), Contains(started + after))
        << beat.name << " " << beat.detail;
  }
}

INSTANTIATE_TEST_SUITE_P(Level1, Level1Timing, testing::ValuesIn(kTimelines));

}  // namespace
}  // namespace tv
