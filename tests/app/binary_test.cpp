/*
 * Runs the built game as a separate process on a virtual X display and judges it from outside, by
 * its trace file, the pixels on the screen, its exit status and what it prints. The fixture's
 * scratch folder is both the working directory and the data home, so scenes written there are
 * found by relative name and the trace appears there too. Since the game runs alongside the test,
 * traces and pixels are polled until they match. Tests write their files first, then start the
 * game, and wait for a trace before they send input.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/virtual_display.h"
#include "engine/files.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Starts the real game, with a data folder of its own and no sound card.
class BinaryTest : public testing::Test {
 protected:
  Process start(const std::string& variable, const Words& arguments,
                const std::string& binary = TV_BUILD_DIR "/tidy-vanity") const {
    // The order matters to env: its options come first, then the assignments, then the program.
    // The inherited display variables are unset so that `variable` alone decides which display the
    // game sees.
    Words command{"env",
                  "-C",
                  folder.path(),
                  "--unset=DISPLAY",
                  "--unset=WAYLAND_DISPLAY",
                  "--unset=SDL_VIDEODRIVER",
                  "SDL_AUDIODRIVER=dummy",
                  "https_proxy=127.0.0.1:1",  // keeps the request for the ad plan on loopback
                  "XDG_DATA_HOME=" + folder.path().string(),
                  variable,
                  binary};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Process cannot be copied, so the braces build it directly in the caller's object. A second
    // start in the same test empties output.txt again.
    return {command, folder.path() / "output.txt"};
  }

  // ball.json: a red ball in the middle of the screen, which can be dragged.
  void writeBallScene() const {
    folder.write("ball.json", R"({"objects": [{"name": "ball", "sprite": "shared/particles/dot",
        "tint": "#ff0000", "scale": 6, "components": {"Drag": {}}}]})");
  }

  bool traces(const std::string& text) const {
    const fs::path trace = folder.path() / "trace.jsonl";
    // The game may not have made the file yet, so existence is asked before reading.
    return eventually(
        [&] { return fs::exists(trace) && readFile(trace).find(text) != std::string::npos; });
  }

  bool showsBallAt(int x, int y) const {
    return eventually([&] {
      // The pixel is 0xRRGGBB. The shift leaves red, which must exceed 0xC0; the low 16 bits hold
      // green above blue, so a value under 0x4000 keeps green below 0x40 and lets blue be
      // anything. Pure red, 0xFF0000, gives 0xFF and 0.
      const std::uint32_t pixel = display.pixel(x, y);
      return pixel >> 16U > 0xC0 && (pixel & 0xFFFFU) < 0x4000;
    });
  }

  // The folder is declared first and so outlives the display. A Process local to a test ends
  // before either of them.
  ScratchFolder folder;
  VirtualDisplay display;
};

TEST_F(BinaryTest, TheMouseDragsAnObjectInAResizedWindow) {
  writeBallScene();
  Process game = start(display.variable(), {"--scene", "ball.json", "--trace", "trace.jsonl"});
  ASSERT_TRUE(traces(R"("kind":"scene")")) << game.output();

  // The 720 x 1280 screen now shows at half its size, between bars 220 pixels wide.
  ASSERT_TRUE(
      display.xdotool("search --sync --name ^Tidy.Vanity$ windowmove 0 0 windowsize 800 640"));
  ASSERT_TRUE(showsBallAt(400, 320));

  // The trace counts in screen units with y upwards: (400 - 220) * 2 = 360 and (640 - 320) * 2 =
  // 640.
  ASSERT_TRUE(display.xdotool("mousemove 400 320 mousedown 1 mousemove 500 100"));
  EXPECT_TRUE(traces(R"("name":"down","detail":"360 640")"));
  EXPECT_TRUE(showsBallAt(500, 100));

  // Let go at (500, 100), the pointer is at (500 - 220) * 2 = 560 and (640 - 100) * 2 = 1080. The
  // ball must then return to the middle.
  ASSERT_TRUE(display.xdotool("mouseup 1"));
  EXPECT_TRUE(traces(R"("name":"up","detail":"560 1080")"));
  EXPECT_TRUE(showsBallAt(400, 320));

  EXPECT_EQ(game.quit(), 0) << game.output();
}

TEST_F(BinaryTest, AnInstalledGameFindsItsAssets) {
  const fs::path prefix = folder.path() / "installed";
  // The installer has an output file of its own, because start() writes to output.txt.
  Process install({"cmake", "--install", TV_BUILD_DIR, "--prefix", prefix},
                  folder.path() / "install.txt");
  ASSERT_EQ(install.wait(), 0) << install.output();

  // The splashes need scenes, art, music and the settings.
  folder.write("tidy-vanity/preferences.json", R"({"accept": 1})");
  Process game = start(display.variable(), {"--screen", "180x320", "--trace", "trace.jsonl"},
                       prefix / "bin/tidy-vanity");
  EXPECT_TRUE(traces(R"("name":"LoadRewardedVideo")")) << game.output();
  EXPECT_EQ(game.quit(), 0);
  // The proxy set in start() makes the download fail, and this must be the first thing printed:
  // any earlier warning, such as one about an asset, fails the test.
  EXPECT_THAT(game.output(), testing::StartsWith("ERROR: Couldn't download the json. "));
}

TEST_F(BinaryTest, ABadStartIsOneLineThatNamesTheCause) {
  folder.write("cut.json", R"({"objects": [)");
  folder.write("self.json", R"({"templates": {"doll": {"params": {"x": "$x"}, "name": "$x"}},
                                "objects": [{"use": "doll"}]})");
  // The brackets balance, so depth is the only thing wrong with this file.
  folder.write("deep.json",
               R"({"objects": [)" + std::string(100'000, '[') + std::string(100'000, ']') + "]}");
  folder.write("endless.json", R"({"templates": {"doll": {"children": [{"use": "doll"}]}},
                                   "objects": [{"use": "doll"}]})");
  folder.write("bare/scenes/lost.json", R"({"objects": [{"name": "a", "sprite": "sheet/gone"}]})");
  fs::copy_file(TV_SOURCE_DIR "/assets/settings.json", folder.path() / "bare/settings.json");
  const std::string picture = readFile(TV_BUILD_DIR "/assets/art/shared/particles/dot.png");
  // Half of a real picture keeps its valid beginning, so the fault shows only once the data runs
  // out. The sheet below also lists "gone", for which no picture is written.
  folder.write("bare/art/sheet/cut.png", picture.substr(0, picture.size() / 2));
  folder.write("bare/scenes/cut.json", R"({"objects": [{"name": "a", "sprite": "sheet/cut"}]})");
  folder.write("bare/art/sheet.json", R"({"gone": {"picture": [0, 0, 1, 1], "box": [0, 0, 1, 1]},
                                          "cut": {"picture": [0, 0, 1, 1], "box": [0, 0, 1, 1]}})");

  struct Case {
    Words arguments;
    std::string cause;
    std::string variable;  // in place of the working display
  };
  for (const auto& [arguments, cause, variable] : std::vector<Case>{
           {{"--colour"}, "--colour"},
           {{"--scene"}, "--scene needs a value"},
           {{"--screen", "720"}, "--screen"},
           {{"--screen", "0x1280"}, "--screen"},
           {{"--seed", "7up"}, "--seed"},
           {{"--trace", "no/such/folder"}, "no/such/folder"},
           {{"--assets", "nowhere"}, "nowhere"},
           {{"--scene", "Level99"}, "Level99"},
           {{"--scene", "cut.json"}, "cut.json"},
           {{"--scene", "deep.json"}, "nested more than"},
           {{"--scene", "self.json"}, "\"x\" stands for itself"},
           {{"--scene", "endless.json"}, "doll"},
           {{"--assets", "bare", "--scene", "lost"}, "gone.png"},
           {{"--assets", "bare", "--scene", "cut"}, "cut.png"},
           {{}, "no display", "DISPLAY="},
           {{}, "no display", "DISPLAY=unix:59000"},
       }) {
    SCOPED_TRACE(cause);
    Process game = start(variable.empty() ? display.variable() : variable, arguments);
    // wait() sends no signal, so the game has to end by itself with status 1. A crash would give
    // -1.
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
  }
}

}  // namespace
}  // namespace tv
