/*
 * Tests the frame that levels share, using a tiny level in place of a real one: the camera's size,
 * the order of events when a sub-scene is switched, and the panels. The level arms the next
 * button, whose handler waits for the switch and then logs a step. The tests tap by object name
 * and compare the ticks at which things were logged.
 */
#include "levels/level_controller.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/log.h"
#include "shell/game_manager.h"
#include "support/stage.h"

namespace tv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One switch, and a toy to tap behind the panels.
class ShortLevel : public LevelController {
 public:
  void configure(Fields& fields) override {
    LevelController::configure(fields);
    bind("toy", [] {});
  }

 private:
  // Hands over the callback and ends at once; the next part starts from the button, not from here.
  Sequence opening() override {
    armNext([this] { nextPart(); });
    co_return;
  }
  Sequence nextPart() {
    co_await switchSubScene(SceneName::L1Subscene_2);
    // Logged after the awaited switch has finished, so its tick marks the end of the switch.
    traceStep("next part");
  }
};

struct ShortGame {
  explicit ShortGame(Vec2 screen = {720, 1280})
      : game({.assetsFolder = testConfig().assetsFolder, .screen = screen}) {
    // The scene opened next names this component, so its type has to be registered first.
    game.engine().components.add<ShortLevel>("ShortLevel");
    stage.open(R"({"components": {"ShortLevel": {}}}, {"use": "levelFrame"},
                  {"include": "ads/facade"},
                  {"name": "SelectBtnSound", "sound": "select"},
                  {"box": [1, 1], "at": [0, 3.5], "tap": "toy", "armed": true})");
  }
  void tap(const char* name) { stage.tap(find(name).position()); }

  // Declared before the game, so it is built first and destroyed last, and lines logged while the
  // game starts or shuts down are checked as well.
  LogRedirect onlyNews{
      [](LogLevel level, std::string_view line) { EXPECT_EQ(level, LogLevel::Info) << line; }};
  Game game;
  Stage stage{game.engine()};
};

TEST(LevelFrame, TheCameraFitsTheExactScreenSize) {
  const std::pair<Vec2, float> kCases[] = {{{600, 800}, 5.44},   {{1440, 2560}, 5.93},
                                           {{1080, 2160}, 6.57}, {{1600, 2560}, 5.63},
                                           {{1080, 2340}, 7.15}, {{960, 640}, 7.15}};
  for (const auto& [screen, size] : kCases) {
    // A new game for each screen, as the size is given at construction.
    const ShortGame level(screen);
    EXPECT_EQ(camera().orthographicSize, size) << screen.x << "x" << screen.y;
  }
}

TEST(LevelFrame, ASwitchShowsTheOverlayThenTheInterstitialThenTheNextPart) {
  ShortGame level;
  const Vec2 next = find("LevelNext_Btn").position();
  level.stage.tap(next);
  const long click = level.game.engine().now();
  // This tap and the one on the toy come during the switch. Neither may have an effect: the lists
  // below allow one entry per event and none for the toy.
  level.stage.tap(next);
  level.stage.run(1);
  level.stage.tap({0, 3.5});
  level.stage.run(5);
  level.tap("AdClose");
  level.stage.run(1);

  EXPECT_THAT(level.stage.ticksOf("activate", "LoadingObj"), ElementsAre(click + 13));
  // The overlay stays for 274 - 13 = 261 ticks, the interstitial follows 8 ticks after it goes,
  // and the next part 12 ticks after that.
  EXPECT_THAT(level.stage.ticksOf("deactivate", "LoadingObj"), ElementsAre(click + 274));
  EXPECT_THAT(level.stage.ticksOf("ad", "ShowInterstitial", "7"), ElementsAre(click + 282));
  EXPECT_THAT(level.stage.ticksOf("step", "next part"), ElementsAre(click + 294));
  EXPECT_THAT(level.stage.ticksOf("handler", "toy"), IsEmpty());
}

TEST(LevelFrame, ThePanelsSwallowPressesAndOnlyAConfirmedExitLeaves) {
  ShortGame level;
  for (const auto& [open, close] :
       {std::pair{"StoreButton", "StoreClose_Btn"}, {"ExitButton", "ExitNo"}}) {
    level.tap(open);
    level.stage.tap({0, 3.5});
    level.tap(close);
  }
  EXPECT_THAT(level.stage.ticksOf("handler", "toy"), IsEmpty());
  // With both panels closed the same tap reaches the toy, which shows that the panels were what
  // kept it quiet before.
  level.stage.tap({0, 3.5});
  EXPECT_EQ(level.stage.ticksOf("handler", "toy").size(), 1U);

  level.tap("ExitButton");
  level.tap("ExitYes");
  // Leaving goes by way of the loading scene, while the manager already holds the scene to go to.
  EXPECT_EQ(level.game.engine().scene.name, "Loading");
  EXPECT_EQ(GameManager::Instance().Scene, "MainMenu");
}

}  // namespace
}  // namespace tv
