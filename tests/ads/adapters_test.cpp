// Each network's own rules, against its stand-in.
#include <functional>

#include "ads/adapters/admob_ads_controller.h"
#include "ads/adapters/applovin_ads_controller.h"
#include "ads/adapters/audience_network_controller.h"
#include "ads/adapters/unity_ads_controller.h"
#include "ads/ads_fixture.h"

namespace tv::VantrelStudio {
namespace {

using enum BannerAdSize;
using enum BannerAdPosition;
using testing::Contains;
using testing::IsEmpty;

class AdAdapter : public AdsFixture {
 protected:
  AdAdapter() { startEngine(); }

  // Initialised, with an interstitial and a video loaded if the network has any.
  void prepare(AdNetworkBase& adapter) {
    adapter.assignIds(designed.adIds, false);
    adapter.recheckAfterLoadFailed = true;
    adapter.Init();
    adapter.LoadRewardedVideo();
    // Answers arrive as time passes, so an ad counts as loaded only after this.
    pass(1);
  }

  // Runs `play` on each of the four networks in turn, prepared and showing a banner if it has them.
  void onEveryNetwork(const std::function<void(AdNetworkBase&)>& play) {
    AdmobAdsController admob(networks.admob);
    UnityAdsController unity(networks.unity);
    ApplovinAdsController applovin(networks.applovin);
    AudienceNetworkController facebook(networks.facebook);
    for (AdNetworkBase* adapter :
         std::vector<AdNetworkBase*>{&admob, &unity, &applovin, &facebook}) {
      SCOPED_TRACE(adapter->className());
      prepare(*adapter);
      // Unity's ShowBanner throws std::logic_error, which another test here checks.
      if (adapter != &unity) adapter->ShowBanner();
      play(*adapter);
    }
  }

  // In screen units from the top left; the screen is 480 by 960.
  void expectBanner(float x, float y, float width, float height) {
    pass(1);
    const std::optional<Rect> area = bannerArea();
    // Leaves this method before the empty optional is read; the calling test itself goes on.
    ASSERT_TRUE(area);
    EXPECT_THAT((std::vector{area->min.x, area->min.y, area->size().x, area->size().y}),
                testing::Pointwise(testing::FloatNear(0.1F), {x, y, width, height}));
  }

  int rewards = 0;
  RewardCallback reward = [this] { ++rewards; };
};

TEST_F(AdAdapter, AdmobInTestModeIgnoresTheGivenUnits) {
  AdmobAdsController admob(networks.admob);
  // `designed` holds ids such as "inter". In test mode they must not come through: the pattern
  // below wants eleven characters, sixteen digits, a slash and ten digits.
  admob.assignIds(designed.adIds, true);
  admob.Init();
  // The order is part of the check: both settings must reach the network before it is initialised.
  EXPECT_EQ(calls(), (Lines{"child-directed false", "pause in background true", "initialize"}));
  pass(1);
  EXPECT_EQ(calls(), Lines{"load interstitial " + admob.interstitialId});
  for (const std::string& id : {admob.bannerId, admob.interstitialId, admob.rewardedVideoId}) {
    EXPECT_THAT(id, testing::MatchesRegex(".{11}[0-9]{16}/[0-9]{10}"));
  }
}

TEST_F(AdAdapter, AdmobReloadsAfterACloseAndWhenAShowFindsNothing) {
  AdmobAdsController admob(networks.admob);
  prepare(admob);
  calls();
  admob.ShowInterstitial();
  closeCard();
  EXPECT_EQ(calls(),
            (Lines{"show interstitial", "destroy interstitial", "load interstitial inter"}));
  EXPECT_THAT(logged(), Contains("Interstitial Closed event received."));
  // No time has passed since the reload began, so nothing is ready: no card appears, and the load
  // starts over.
  admob.ShowInterstitial();
  EXPECT_EQ(calls(), (Lines{"destroy interstitial", "load interstitial inter"}));

  admob.ShowRewardedVideo(reward);
  closeCard();
  EXPECT_EQ(rewards, 0) << "closed early";
  EXPECT_EQ(calls(), (Lines{"show rewarded", "load rewarded video"}));
  admob.ShowRewardedVideo([] { FAIL() << "a show that found nothing must not keep its callback"; });
  pass(1);
  // Given no callback, this show still pays through `reward` from two shows earlier. The early
  // close did not use it up, and the empty show did not replace it.
  admob.ShowRewardedVideo();
  watchCard();
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdAdapter, AdmobKeepsItsBannerViewUntilItIsDestroyed) {
  AdmobAdsController admob(networks.admob);
  admob.ShowBanner(LargeBanner, BottomLeft);
  expectBanner(0, 710, 300, 250);
  admob.HideBanner();
  EXPECT_FALSE(bannerArea());
  // HideBanner keeps the loaded view, so the new size and position are ignored and the old area
  // comes back.
  admob.ShowBanner(SmartBanner, BannerAdPosition{9});
  expectBanner(0, 710, 300, 250);
  admob.DestroyBanner();
  admob.ShowBanner();
  expectBanner(0, 0, 480, 50);
  // Three shows, but two loads, since the second show reused the hidden view.
  EXPECT_EQ(logged(), Lines(2, "Banner Loaded event received."));
}

TEST_F(AdAdapter, UnityRewardsOnlyAFinishedVideoAndReloadsEitherWay) {
  UnityAdsController unity(networks.unity);
  prepare(unity);
  EXPECT_EQ(calls(), (Lines{"initialize game", "load Rewarded", "load Inter"}));
  unity.LoadInterstitial();
  unity.LoadRewardedVideo();
  EXPECT_THAT(calls(), IsEmpty());

  unity.ShowRewardedVideo(reward);
  closeCard();
  EXPECT_EQ(rewards, 0);
  // The reload has not been answered yet, so this show adds no operation of its own.
  unity.ShowRewardedVideo();
  EXPECT_EQ(calls(), (Lines{"show Rewarded", "load Rewarded"}));
  pass(1);
  logged();
  unity.ShowRewardedVideo();
  watchCard();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(logged(),
            (Lines{"UnityAds RewardedAd Finished Successfully", "Loading Unity Rewarded Ad "}));

  calls();
  unity.ShowInterstitial();
  watchCard();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(calls(), (Lines{"show Inter", "load Inter"}));
}

TEST_F(AdAdapter, UnityStaysUnloadedAfterAFailedShowAndHasNoBanners) {
  UnityAdsController unity(networks.unity);
  prepare(unity);
  logged();
  networks.unity.behaviour = Behaviour::Fails;
  unity.ShowInterstitial();
  // An answer for a placement other than the adapter's own must not mark the interstitial as
  // loaded.
  unity.adLoaded("another placement");
  pass(1);
  EXPECT_FALSE(unity.IsInterstitialLoaded());
  unity.ShowInterstitial();
  pass(1);
  EXPECT_EQ(logged(), (Lines{"UnityAds Show Failure. error=Unavailable message= No ad to serve",
                             "UnityAds Interstitial Failed to Load! Error: Unavailable"}));
  EXPECT_THROW(unity.ShowBanner(StandardBanner, Top), std::logic_error);
}

TEST_F(AdAdapter, ApplovinCountsACloseAsAFailureAndLoadsNothingAfterIt) {
  ApplovinAdsController applovin(networks.applovin);
  prepare(applovin);
  EXPECT_EQ(calls(), (Lines{"set key", "initialize", "test ads false",
                            "send events to ApplovinAdsEventListener", "load interstitial",
                            "load rewarded"}));
  changeScene();
  applovin.ShowInterstitial();
  closeCard();
  applovin.ShowRewardedVideo(reward);
  watchCard();
  pass(1);
  // Neither close is followed by a load, although recheckAfterLoadFailed is on; each only raises
  // its recheck counter to 1.
  EXPECT_EQ(calls(), (Lines{"show interstitial", "show rewarded"}));
  EXPECT_EQ(std::tuple(rewards, applovin.interRecheckCounter, applovin.rewardedRecheckCounter),
            std::tuple(1, 1, 1));

  logged();
  // The video is used up and was not reloaded. Without a callback the adapter checks for that and
  // asks nothing of the network; with one it shows regardless and logs a warning.
  applovin.ShowRewardedVideo();
  EXPECT_THAT(calls(), IsEmpty());
  applovin.ShowRewardedVideo(reward);
  EXPECT_EQ(calls(), Lines{"show rewarded"}) << "with a callback it does not ask first";
  EXPECT_EQ(
      logged(),
      Lines{"Dont use applovin rewarded Video. It produces exceptions. SDK need to be Updated"});
  // The event is recognised by a part of its text, so the letters around it do not matter, and the
  // reward goes to the callback of the last show.
  applovin.onAppLovinEventReceived("xREWARDAPPROVEDx");
  EXPECT_EQ(rewards, 2);
}

TEST_F(AdAdapter, ApplovinHasOneBannerSizeAndRemembersItsPosition) {
  ApplovinAdsController applovin(networks.applovin);
  applovin.ShowBanner(LargeBanner, BottomRight);
  // LargeBanner still gives 320 by 50, so the corner is at 480 - 320 = 160 and 960 - 50 = 910.
  expectBanner(160, 910, 320, 50);
  applovin.DestroyBanner();
  EXPECT_FALSE(bannerArea());
  applovin.ShowBanner();
  expectBanner(160, 910, 320, 50);
  // This position has no placement of its own and goes to the top centre, at (480 - 320) / 2 = 80.
  applovin.ShowBanner(SmartBanner, BannerAdPosition{9});
  expectBanner(80, 0, 320, 50);
}

TEST_F(AdAdapter, FacebookRewardsEveryCloseThroughTheLastCallbackGiven) {
  AudienceNetworkController facebook(networks.facebook);
  prepare(facebook);
  changeScene();
  calls();
  facebook.OnRewarded = [] { FAIL() << "this adapter has a callback of its own"; };
  facebook.ShowRewardedVideo(reward);
  // The card is closed early and still pays, unlike with Admob and Unity. The second show, given
  // no callback, pays through the same one, which makes 2.
  closeCard();
  EXPECT_EQ(calls(), (Lines{"show rewarded", "release rewarded", "load rewarded video"}));
  pass(1);
  facebook.ShowRewardedVideo();
  closeCard();
  EXPECT_EQ(rewards, 2);

  calls();
  facebook.ShowInterstitial();
  closeCard();
  // The reload has not arrived, so this show finds nothing and only asks for another load.
  facebook.ShowInterstitial();
  EXPECT_EQ(calls(), (Lines{"show interstitial", "release interstitial", "load interstitial inter",
                            "load interstitial inter"}));
}

TEST_F(AdAdapter, FacebookPlacesOnlyTheStandardBannerInCorners) {
  AudienceNetworkController facebook(networks.facebook);
  prepare(facebook);
  // The rows run in order on one adapter, so the fourth depends on the corner left by the third.
  // LargeBanner ignores BottomLeft and goes to the top centre, at (480 - 300) / 2 = 90.
  const struct {
    BannerAdSize size;
    BannerAdPosition position;
    float x, y, width, height;
  } cases[] = {
      {StandardBanner, Bottom, 80, 910, 320, 50},
      {StandardBanner, BottomLeft, 0, 910, 320, 50},
      {StandardBanner, TopRight, 160, 0, 320, 50},
      {StandardBanner, BannerAdPosition{9}, 160, 0, 320, 50},  // the last one stays
      {LargeBanner, BottomLeft, 90, 0, 300, 250},
      {SmartBanner, Bottom, 80, 910, 320, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(memberName(c.size) + " " + memberName(c.position));
    facebook.ShowBanner(c.size, c.position);
    expectBanner(c.x, c.y, c.width, c.height);
  }
  facebook.ShowBanner();
  facebook.HideBanner();
  pass(1);
  EXPECT_FALSE(bannerArea()) << "hidden while it was loading";
}

// People search logs for these lines, so each network keeps its own words, spelling and all.
TEST_F(AdAdapter, LoadsAndClosesAreLoggedInEachNetworksOwnWords) {
  onEveryNetwork([this](AdNetworkBase& adapter) {
    pass(1);
    adapter.ShowInterstitial();
    closeCard();
    adapter.ShowRewardedVideo();
    closeCard();
    pass(1);
  });
  // Order and further lines do not matter here, so one combined log serves all four networks.
  EXPECT_THAT(logged(),
              testing::IsSupersetOf(
                  {"AdmobAdsController Init() Called!", "ADMOB INITIALIZATION SUCCESS...",
                   "Banner Loaded event received.", "Interstitial Closed event received.",
                   "UnityAdsController Init() Called!", "UnityAds Initialization Completed!",
                   "UnityAds interstitial loaded!", "UnityAds Rewarded loaded!",
                   "ApplovinAdsController Init() Called!", "Interstitial ad loaded.",
                   "RewardedVideo ad loaded.", "Loading banner", "Banner loaded.",
                   "Interstitial ad did close.", "Rewarded video ad did close."}));
}

TEST_F(AdAdapter, FailedLoadsAreLoggedAndCountedUpToTheLimitButNeverRetried) {
  networks.admob.behaviour = networks.unity.behaviour = networks.applovin.behaviour =
      networks.facebook.behaviour = Behaviour::Fails;
  onEveryNetwork([this](AdNetworkBase& adapter) {
    // Five more requests while the flag is on, beyond those in prepare, yet the count checked
    // below stops at 3.
    for (int i = 0; i < 5; ++i) {
      adapter.LoadInterstitial();
      pass(1);
    }
    adapter.recheckAfterLoadFailed = false;
    adapter.LoadRewardedVideo();
    // Drops the requests made so far, so that only a retry could show up in the next five seconds.
    calls();
    pass(5);
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(adapter.interRecheckCounter, 3);
    // A video was requested twice, in prepare with the flag on and here with it off, but the count
    // is 1.
    EXPECT_EQ(adapter.rewardedRecheckCounter, 1);
    EXPECT_FALSE(adapter.IsInterstitialLoaded() || adapter.IsRewardedVideoLoaded());
  });
  EXPECT_THAT(logged(),
              testing::IsSupersetOf({"Interstitial Failed to load: No ad to serve",
                                     "Rewarded Ad Failed to load: No ad to serve",
                                     "Banner Failed to load: No ad to serve",
                                     "UnityAds Initialization Failed!",
                                     "UnityAds Rewarded Failed to Load! Error: Unavailable",
                                     "Interstitial ad failed to load with error: No ad to serve",
                                     "RewardedVideo ad failed to load with error: No ad to serve",
                                     "Banner failed to load with error: No ad to serve"}));
}

}  // namespace
}  // namespace tv::VantrelStudio
