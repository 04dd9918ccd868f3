#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "ads/components.h"
#include "ads/stand_ins/stand_ins.h"
#include "engine/ticks.h"
#include "interaction/components.h"
#include "shell/components.h"
#include "shell/game_manager.h"
#include "support/stage.h"

namespace tv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The real screens, with empty scenes in place of the levels.
class Screens : public testing::Test {
 protected:
  Screens() {
    game.buildOrder = {"ConsentSplash", "TitleSplash"};
    game.provide(services);
    addInteractionComponents(game.components);
    addAdComponents(game.components);
    addShellComponents(game.components);
    // The manager is a single shared instance, so a target left by an earlier test must be
    // cleared.
    GameManager::Instance().Scene.reset();
  }

  // Static because it runs while the members are still being built, to give the engine its folder.
  static std::string assetsIn(const ScratchFolder& folder) {
    namespace fs = std::filesystem;
    for (int level = 1; level <= 4; ++level) {
      // Written before the links are made; the loop below skips names that exist, so the empty
      // levels win over the real ones.
      folder.write(fmt::format("scenes/Level{}.json", level), "{}");
    }
    // Two passes are needed: writing the levels has already made a real scenes folder, so the
    // first pass does not link it and the second fills it file by file.
    for (const char* inner : {".", "scenes"}) {
      for (const auto& real : fs::directory_iterator(fs::path(testConfig().assetsFolder) / inner)) {
        const fs::path link = folder.path() / inner / real.path().filename();
        if (!fs::exists(link)) fs::create_symlink(real.path(), link);
      }
    }
    return folder.path();
  }

  void tap(const char* button) { stage.tap(find(button).position()); }

  // The tick on which the scene opened, or -1 if it did not within a minute.
  long runUntil(const std::string& scene) {
    for (long i = 0; i < ticksFor(60) && game.scene.name != scene; ++i) stage.tick();
    // back() takes the latest opening. If the scene is already open, no tick passes and its last
    // opening is returned.
    return game.scene.name == scene ? stage.ticksOf("scene", scene).back() : -1;
  }

  // Names in the order of the events, repeats included.
  std::vector<std::string> namesOf(std::string_view kind, std::string_view prefix = "") const {
    std::vector<std::string> names;
    for (const TraceEvent& event : stage.events()) {
      if (event.kind == kind && event.name.starts_with(prefix)) names.push_back(event.name);
    }
    return names;
  }

  // The order of these members matters: the engine needs the asset folder, and the constructor
  // hands it the services.
  ScratchFolder assets;
  VantrelStudio::StandIns networks;
  VantrelStudio::AdServices services = networks.services(nullptr);
  Engine game{{.assetsFolder = assetsIn(assets)}};
  Stage stage{game};
};

TEST_F(Screens, TheMenuShowsABannerAndLoadingACardThatWaitsToBeClosed) {
  game.openScene("TitleSplash");
  runUntil("MainMenu");
  stage.run(1);
  EXPECT_TRUE(game.scene.findActive("AdBanner"));

  GameManager::Instance().Scene = "Level1";
  game.openScene("Loading");
  // A whole minute passes without the level opening, as the card is still up.
  EXPECT_EQ(runUntil("Level1"), -1);
  tap("AdClose");
  EXPECT_NE(runUntil("Level1"), -1);
  EXPECT_TRUE(game.scene.findActive("AdBanner"));
}

TEST_F(Screens, NothingHappensBeforeConsent) {
  // A stored value other than 1 does not count as consent.
  preferences().setInt("accept", 2);
  game.openScene("ConsentSplash");
  const float fill = find("loading").fill();
  tap("PolicyBtn");
  stage.run(30);

  // Half a minute later the bar has not moved, and the link to the policy is the only one opened.
  EXPECT_EQ(find("loading").fill(), fill);
  EXPECT_THAT(namesOf("link"), ElementsAre(setting("links/policy")));
  EXPECT_THAT(namesOf("ad"), IsEmpty());

  tap("AcceptBtn");
  EXPECT_EQ(preferences().getInt("accept"), 1);
  EXPECT_FALSE(game.scene.findActive("policyPanel"));
  EXPECT_GT(runUntil("TitleSplash"), 0);
}

TEST_F(Screens, ALaterLaunchRunsToTheMenuByItself) {
  preferences().setInt("accept", 1);
  game.openScene("ConsentSplash");
  EXPECT_FALSE(game.scene.findActive("policyPanel"));

  const long title = runUntil("TitleSplash");
  // The clock stands at the opening of TitleSplash, so this looks at the screen 3.75 seconds in.
  stage.run(3.75);
  EXPECT_FLOAT_EQ(find("Title").position().y, 2.65F);
  EXPECT_NEAR(find("BarBack").position().x, 0, 1e-4);
  EXPECT_NEAR(find("text").position().x, 0, 1e-4);
  EXPECT_FLOAT_EQ(find("BarFill").fill(), 0.4F);

  const long menu = runUntil("MainMenu");
  EXPECT_NEAR(menu - title, ticksFor(6.97), 1);
  EXPECT_THAT(stage.ticksOf("ad", "LoadRewardedVideo"), testing::Contains(title + ticksFor(0.6)));
  // The banner is asked for on the very tick on which the menu opens.
  EXPECT_THAT(stage.ticksOf("ad", "ShowBanner", "0"), ElementsAre(menu));
}

TEST_F(Screens, PlayLeadsToALevelAndHomeLeadsBackWithOneMusic) {
  preferences().setInt("REMOVE_ADS", 1);  // an interstitial would wait to be closed
  preferences().setInt("accept", 1);
  game.openScene("ConsentSplash");
  runUntil("MainMenu");

  // The second visit shows whether coming back leaves doubled sound objects behind.
  for (int visit = 0; visit < 2; ++visit) {
    tap("PlayBtn");
    const long selection = runUntil("LevelSelection");
    EXPECT_EQ(selection - stage.ticksOf("handler", "Play_Btn").back(), ticksFor(0.33));

    stage.press(find("HomeBtn").position());
    // The scene changes on the press, before the finger is lifted, and the button's sound plays on
    // in the new scene.
    EXPECT_EQ(game.scene.name, "Loading");
    EXPECT_TRUE(find("SelectBtnSound").playing());
    stage.release();
    ASSERT_GT(runUntil("MainMenu"), 0);
  }
  EXPECT_THAT(game.scene.named("SelectBtnSound"), SizeIs(1));

  tap("PlayBtn");
  runUntil("LevelSelection");
  tap("Level1Btn");
  const long loading = runUntil("Loading");
  EXPECT_EQ(loading - stage.ticksOf("handler", "Level1_Btn").back(), ticksFor(0.8));
  EXPECT_GT(runUntil("Level1"), 0);

  EXPECT_TRUE(find("s_bg").playing());
  EXPECT_THAT(game.scene.named("s_bg"), SizeIs(1));
  // One start over all these scenes: the music is carried along, not begun again.
  EXPECT_THAT(stage.ticksOf("sound", "s_bg"), SizeIs(1));
}

TEST_F(Screens, LinksOpenTheAddressesOfTheSettings) {
  game.openScene("MainMenu");
  for (const char* button : {"PolicyBtn", "RateBtn", "MoreBtn"}) tap(button);
  game.openScene("LevelSelection");
  tap("MoreBtn");

  EXPECT_THAT(namesOf("link"),
              ElementsAre(setting("links/policy"),
                          setting("links/storePrefix") + setting("applicationIdentifier"),
                          setting("links/more"), setting("links/more")));
}

TEST_F(Screens, LoadingShowsTheTargetsInterstitialAndThenOpensIt) {
  // The slot is the number of the interstitial. MainMenu and Exit share slot 0 and lead to the
  // same scene.
  const struct {
    const char* target;
    int slot;
    const char* scene;
  } cases[] = {
      {"MainMenu", 0, "MainMenu"}, {"Exit", 0, "MainMenu"}, {"LevelSelect", 1, "LevelSelection"},
      {"Level1", 2, "Level1"},     {"Level2", 3, "Level2"}, {"Level3", 4, "Level3"},
      {"Level4", 5, "Level4"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.target);
    loadThroughLoading(row.target);
    const long start = runUntil("Loading");
    // The scene opens 5.14 seconds after Loading and the interstitial is asked for at 4.94, which
    // is 0.2 seconds earlier.
    EXPECT_EQ(runUntil(row.scene) - start, ticksFor(5.14));
    // Contains, because slot 0 is used by two rows and so has more than one tick.
    EXPECT_THAT(stage.ticksOf("ad", "ShowInterstitial", std::to_string(row.slot)),
                testing::Contains(start + ticksFor(4.94)));
  }
  // One interstitial for each row and no more.
  EXPECT_THAT(namesOf("ad", "ShowInterstitial"), SizeIs(std::size(cases)));
}

TEST_F(Screens, LoadingWithoutATargetStays) {
  game.openScene("Loading");
  stage.run(10);
  // The bar fills up, yet no other scene opens and no ad is called for.
  EXPECT_EQ(find("BarFill").fill(), 1);
  EXPECT_THAT(namesOf("scene"), ElementsAre("Loading"));
  EXPECT_THAT(namesOf("ad"), IsEmpty());
}

TEST_F(Screens, AllEightBackgroundsAppearButNeverTwiceInARow) {
  std::set<const Sprite*> seen;
  int last = 0;
  for (int visit = 0; visit < 80; ++visit) {
    game.openScene("Loading");
    const int index = preferences().getInt("RandomBG");
    // Compares with the previous visit and remembers this one in a single step. The first visit is
    // compared with 0.
    EXPECT_NE(index, std::exchange(last, index));
    EXPECT_EQ(&find("Bg").sprite(), game.assets.sprite(fmt::format("shell/loading/bg{}", index)));
    seen.insert(&find("Bg").sprite());
  }
  EXPECT_THAT(seen, SizeIs(8));
}

TEST_F(Screens, LevelSelectionShowsProgress) {
  // Each text lists the levels of which the thing is true.
  const struct {
    int level2, level3, level4, complete;
    std::string open, clean, hand, medal;
  } cases[] = {
      {0, 0, 0, 0, "1", "", "1", ""},           {1, 0, 0, 0, "12", "1", "2", ""},
      {1, 1, 0, 0, "123", "12", "3", ""},       {1, 1, 1, 0, "1234", "123", "4", ""},
      {1, 1, 1, 1, "1234", "1234", "", "1234"}, {0, 0, 0, 1, "1", "4", "", "1234"},
      {1, 2, 0, 2, "12", "1", "1", ""},
  };
  for (const auto& row : cases) {
    // Names the four stored values of the row in any failure.
    SCOPED_TRACE(fmt::format("{} {} {} {}", row.level2, row.level3, row.level4, row.complete));
    preferences().setInt("Level2", row.level2);
    preferences().setInt("Level3", row.level3);
    preferences().setInt("Level4", row.level4);
    // Only the value 1 counts: in the last row Level3 and LevelComp hold 2, so level 3 stays
    // locked and no medal shows.
    preferences().setInt("LevelComp", row.complete);

    for (const char level : {'1', '2', '3', '4'}) {
      SCOPED_TRACE(level);
      const auto among = [&](const std::string& levels) {
        return levels.find(level) != levels.npos;
      };
      const auto active = [&](const char* group) {
        return static_cast<bool>(game.scene.findActive(fmt::format("L{}Objects{}", level, group)));
      };
      // Opened afresh for each level, since the tap below may lead away from this screen.
      game.openScene("LevelSelection");
      EXPECT_EQ(active("Clean"), among(row.clean));
      // Dirt must be the opposite of Clean, so exactly one of the two is active.
      EXPECT_NE(active("Dirt"), among(row.clean));
      EXPECT_EQ(find(fmt::format("L{}Ind", level)).shown(), among(row.hand));
      EXPECT_EQ(find(fmt::format("NewInd{}", level)).shown(), among(row.medal));

      const Vec2 room = find(fmt::format("Level{}Btn", level)).position();
      bool padlocked = false;
      // Several locks share this name, so a level's lock is recognised by its bounds covering the
      // level's button. Inactive or hidden locks do not count.
      for (Node* node : game.scene.named("nextLock")) {
        const Object lock(node->shared_from_this());
        padlocked |= lock.active() && lock.shown() && lock.bounds().contains(room);
      }
      EXPECT_NE(padlocked, among(row.open));

      // Cleared before the tap, so that a target set for the previous level cannot pass for this
      // one. A locked level must leave it empty.
      GameManager::Instance().Scene.reset();
      stage.tap(room);
      stage.run(1);
      EXPECT_EQ(GameManager::Instance().Scene == fmt::format("Level{}", level), among(row.open));
    }
  }
}

}  // namespace
}  // namespace tv
