/*
 * Runs playtests from command-line options through playOnce and checks the report, the files
 * written and the messages for bad input. The fixture supplies a scene with one button and a
 * walkthrough file, to which each test adds its own options. The bench test plays a built level
 * instead, and the batch test calls runForked directly with a stand-alone function.
 */
#include "playtest/run.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/devices.h"
#include "engine/files.h"
#include "playtest/batch.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

using testing::HasSubstr;

class PlaytestRun : public testing::Test {
 protected:
  // Parses the options and plays, so a FatalError from either step reaches the caller.
  Outcome run(const std::string& walkthrough, std::vector<std::string> arguments = {}) {
    const auto scene = folder.write("scene.json", R"({"objects": [
      {"name": "Other", "sprite": "shared/ui/tick", "box": [1, 1], "click": ""}]})");
    // These four always come last, so a test's own option with a missing or wrong value is
    // followed by them.
    arguments.insert(arguments.end(),
                     {"--scene", scene, "--walkthrough", folder.write("01_try.txt", walkthrough)});
    PlayOptions options = readPlayOptions(arguments);
    options.assets = TV_BUILD_DIR "/assets";
    return playOnce(options);
  }

  // Lives as long as the test, so shots and traces can still be read after run returns.
  ScratchFolder folder;
};

TEST_F(PlaytestRun, WritesShotsAndATrace) {
  const auto shots = folder.path() / "shots";
  const std::string trace = folder.path() / "trace";
  const Outcome outcome =
      run("tap Other", {"--shots", shots, "--screen", "300x400", "--trace", trace});

  EXPECT_TRUE(outcome.passed) << outcome.report;
  // The walkthrough's file name without its ending becomes the folder, and the gesture's text,
  // with underscores for spaces, becomes part of the file name.
  EXPECT_FALSE(Image::loadPng(shots / "01_try/001_before_tap_Other.png").plain());
  EXPECT_FALSE(Image::loadPng(shots / "01_try-1.png").plain());
  EXPECT_THAT(readFile(trace), HasSubstr("pointer"));
}

TEST_F(PlaytestRun, RejectsBadWalkthroughsAndOptions) {
  const struct {
    const char* walkthrough;
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {"tap Other\npoke Other", {}, "01_try.txt:2: unknown gesture poke"},
      {"drag Other", {}, "names no place"},
      {"drag a1..3 to b1..2", {}, "the ranges differ"},
      {"drag Other to a b over c", {}, "`over` names 1 drawings for 2 places"},
      {"rub Other by 1,0 over c", {}, "`over` needs a place"},
      {"tap Other tip", {}, "only a carried tool"},
      {"any order\ntap Other", {}, "no `end`"},
      {"# nothing", {}, "no gestures"},
      {"tap Other", {"--until", "soak"}, "no task is called soak"},
      {"tap Other", {"--screen", "720"}, "lacks 'x'"},
      {"tap Other", {"--game"}, "give one of"},
      {"tap Other", {"--eye", "--clumsy", "2"}, "not with --clumsy"},
  };
  for (const auto& bad : cases) {
    // The matcher needs something it can call, hence the lambda around run.
    EXPECT_THAT([&] { run(bad.walkthrough, bad.arguments); },
                testing::ThrowsMessage<FatalError>(HasSubstr(bad.message)));
  }
}

// The first task of the first level opens a pop-up.
TEST(PlaytestBench, TimesTheStartTheLoadsAndWithATraceThePopUps) {
  ScratchFolder folder;
  const std::string trace = folder.path() / "trace";
  // The same level is played twice, since the pop-up times are reported only with a trace.
  for (const bool traced : {false, true}) {
    std::vector<std::string> arguments = {"--level", "1", "--until", "01", "--bench"};
    if (traced) arguments.insert(arguments.end(), {"--trace", trace});
    PlayOptions options = readPlayOptions(arguments);
    options.assets = TV_BUILD_DIR "/assets";
    options.walkthroughFolder = TV_BUILD_DIR "/walkthroughs";
    const Outcome outcome = playOnce(options);

    // Stops here on a failed run, whose report would only add misleading mismatches below.
    ASSERT_TRUE(outcome.passed) << outcome.report;
    // The leading line break pins the phrase to the start of a report line.
    EXPECT_THAT(outcome.report, HasSubstr("\nfirst frame: "));
    EXPECT_THAT(outcome.report, HasSubstr("\nload and first frame of Level1: "));
    EXPECT_THAT(outcome.report, HasSubstr("\npeak memory: "));
    const auto popUps = HasSubstr("after a pop-up opens: ");
    if (traced) {
      EXPECT_THAT(outcome.report, popUps);
      EXPECT_THAT(outcome.report, HasSubstr(", in Level1), of "));
    } else {
      EXPECT_THAT(outcome.report, testing::Not(popUps));
    }
  }
}

TEST(PlaytestBatch, CountsFailuresAndCrashesAgainstTheRuns) {
  std::vector<int> crashed;
  // Run 4 kills its own process and run 1 returns false. raise does not return after SIGKILL; the
  // comparison merely gives both branches the type bool.
  const auto run = [](int i) { return i == 4 ? std::raise(SIGKILL) == 0 : i != 1; };
  // Seven runs less one failure and one crash leave 5. Only the crash reaches the callback.
  EXPECT_EQ(runForked(7, 3, run, [&](int i) { crashed.push_back(i); }), 5);
  EXPECT_THAT(crashed, testing::ElementsAre(4));
}

}  // namespace
}  // namespace tv
