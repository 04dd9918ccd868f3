// The designers' plan and the stand-ins' cards, as the game has them.
#include "ads/ads_fixture.h"

namespace tv::VantrelStudio {
namespace {

class ShippedAds : public AdsFixture {
 protected:
  void launch(Vec2 screen = {720, 1280}) {
    startEngine(screen, R"({"include": "ads/facade"})");
    pass(1);
    changeScene();
  }
};

TEST_F(ShippedAds, EverySlotShowsACard) {
  launch();
  // The loop counts through the enumerators as plain integers, so it also asks for a card at any
  // value lying between the two ends. Closing the card each time makes the next cardIsUp() speak
  // for the next slot.
  for (int slot = SceneName::MainMenu; slot <= SceneName::L4Subscene_2; ++slot) {
    ads().ShowInterstitial(slot);
    ASSERT_TRUE(cardIsUp()) << slot;
    closeCard();
    pass(1);
  }
}

TEST_F(ShippedAds, TheBannerKeepsToItsStripAndTheCardCoversEveryScreen) {
  for (Vec2 screen : {Vec2{720, 1280}, {1080, 2400}, {600, 800}, {1280, 720}}) {
    SCOPED_TRACE(screen.y);
    launch(screen);
    ads().ShowBanner(SceneName::MainMenu);
    pass(1);
    changeScene();
    // The list is built before the first pass, so its third entry is the size the scene itself had
    // set, not one of the two assigned in the loop.
    for (float size : {5.44F, 7.15F, camera().orthographicSize}) {
      camera().orthographicSize = size;
      stage->tick();
      const Rect banner = find("AdBanner").bounds();
      EXPECT_NEAR(banner.min.y, -size, 0.001);
      EXPECT_LE(banner.size().y, 0.8);
      EXPECT_NEAR(banner.centre().x, 0, 0.001);
    }

    ads().ShowInterstitial(SceneName::Level1);
    const Rect view = camera().view();
    // The slight shrink keeps rounding at the very corner from deciding the result.
    EXPECT_TRUE(find("AdCard").bounds().contains(view.max * 0.999F));
    EXPECT_TRUE(view.contains(find("AdClose").bounds().max));
  }
}

TEST_F(ShippedAds, ACardStopsTheGameAndNoPressReachesWhatLiesBeneath) {
  launch();
  stage->open(R"({"name": "Beneath", "collider": [20, 20], "click": ""})");
  int presses = 0;
  find("Beneath").setListener([&presses] { ++presses; });
  ads().ShowBanner(SceneName::MainMenu);
  pass(1);
  stage->tap(find("AdBanner").position());

  // A finger that is already down when the card appears does not close it.
  stage->press({0, 3.7F});
  ads().ShowInterstitial(SceneName::Level1);
  // Ten passes follow while the card is up, and equal times afterwards show that the game clock
  // stood still.
  const long shownAt = engine().now();
  stage->release();
  stage->tap({0, 0});
  pass(10);
  EXPECT_TRUE(cardIsUp());
  closeCard();
  EXPECT_EQ(engine().now(), shownAt);
  EXPECT_EQ(presses, 0);

  // The same tap now counts, which proves that the listener was live and the earlier zero was the
  // card's doing.
  stage->tap({0, 0});
  EXPECT_EQ(presses, 1);
}

TEST_F(ShippedAds, AFacadeThatNoSceneBroughtShowsNothing) {
  startEngine({720, 1280}, "");
  ads().ShowBanner(SceneName::MainMenu);
  pass(1);
  ads().ShowInterstitial(SceneName::Level1);
  EXPECT_FALSE(bannerArea() || cardIsUp());
}

}  // namespace
}  // namespace tv::VantrelStudio
