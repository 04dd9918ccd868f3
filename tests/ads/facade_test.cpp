#include <fmt/format.h>

#include "ads/ads_fixture.h"

namespace tv::VantrelStudio {
namespace {

using testing::IsEmpty;

const std::string kSuccess = "<color=green><b>SUCCESS:</b></color> ";
const std::string kWarning = "<color=yellow><b>WARNING:</b></color> ";
const std::string kError = "<color=red><b>ERROR:</b></color> ";
const std::string kAdmob = "<color=blue>VantrelStudio.AdmobAdsController</color>";
const std::string kUnity = "<color=blue>VantrelStudio.UnityAdsController</color>";
const std::string kFacebook = "<color=blue>VantrelStudio.AudienceNetworkController</color>";

class AdFacade : public AdsFixture {
 protected:
  void startAndLoad() {
    start();
    pass(4);
    ads().LoadRewardedVideo();
    pass(1);
    logged();
    calls();
  }

  // The first line that a request for an interstitial logs. Any card is closed again.
  std::string firstChoice(int slot) {
    // The first line tells a hit from a miss: a success names the network shown, while a miss logs
    // its error or warning before any fail-over. at(0) throws if the request logged nothing.
    ads().ShowInterstitial(slot);
    std::string line = logged().at(0);
    if (cardIsUp()) closeCard();
    pass(1);
    logged();
    return line;
  }
};

// Slot by slot, the mentions are Facebook, Chartboost, Facebook, Unity, then Admob, Unity. Repeats
// are dropped and Chartboost, which has no controller, uses up no turn, which leaves Facebook,
// Unity, Admob. Facebook's exception is logged and does not stop the other two.
TEST_F(AdFacade, EachNetworkIsInitialisedOnceASecondApartInOrderOfFirstMention) {
  designed.scenes = {{.bannerAd = BannerAdNetwork::Facebook,
                      .interstitialAdSequence = {Inter::Chartboost, Inter::Facebook},
                      .failOverRewardedAd = Video::Unity},
                     {.bannerAd = BannerAdNetwork::Admob, .failOverInterstitialAd = Inter::Unity}};
  networks.facebook.behaviour = Behaviour::Throws;
  networks.unity.behaviour = networks.admob.behaviour = Behaviour::StaysUnloaded;
  start();
  EXPECT_EQ(logged(), (Lines{"Trying to caching ad networks", "Initializing Start... ",
                             "Initializing Network: VantrelStudio.AudienceNetworkController",
                             kError + "Exception Occured during initializing ad " + kFacebook +
                                 ". Exeption: Facebook is out of order"}));
  // 0.9 and then 0.2 seconds bracket the one-second gap from both sides.
  pass(0.9);
  EXPECT_THAT(logged(), IsEmpty());
  pass(0.2);
  EXPECT_EQ(logged(), (Lines{"Initializing Network: VantrelStudio.UnityAdsController",
                             "UnityAdsController Init() Called!"}));
  // Long enough for a repeated or a fourth initialisation to show up.
  pass(5);
  EXPECT_EQ(logged(), (Lines{"Initializing Network: VantrelStudio.AdmobAdsController",
                             "AdmobAdsController Init() Called!"}));
}

TEST_F(AdFacade, PriorityWalksTheSequenceAndThenTriesTheFailOver) {
  // Chartboost and the unnamed number 9 have no controller, which logs an error; Admob has one but
  // nothing loaded, which logs a warning. Both pass the request on to the next candidate.
  designed.scenes = {
      {.interstitialAdSequence = {Inter::Chartboost, Inter::Admob},
       .failOverInterstitialAd = Inter::Facebook,
       .rewardedVideoAdSequence = {Video{9}, Video::Admob},
       .failOverRewardedAd = Video::Facebook},
      {.interstitialAdSequence = {Inter::Admob}, .failOverInterstitialAd = Inter::Admob},
      {.interstitialAdSequence = {Inter::Unity, Inter::Facebook},
       .failOverInterstitialAd = Inter::Facebook}};
  networks.admob.behaviour = Behaviour::StaysUnloaded;
  startAndLoad();
  // Slot 0 counts as loaded through its fail-over alone. Slot 1 has only the unloaded Admob, and
  // slot 2 names no rewarded network.
  EXPECT_TRUE(ads().IsInterstitialLoaded(0));
  EXPECT_TRUE(ads().IsRewardedVideoLoaded(0));
  EXPECT_FALSE(ads().IsInterstitialLoaded(1));
  EXPECT_FALSE(ads().IsRewardedVideoLoaded(2));

  // The fail-over is the network that has just missed, so the request ends after one warning with
  // nothing shown.
  ads().ShowInterstitial(1);
  EXPECT_EQ(logged(), Lines{kWarning + "Couldn't load interstitial ad network " + kAdmob +
                            " at scene index 1. Trying for another network"});
  EXPECT_FALSE(cardIsUp());

  ads().ShowInterstitial(2);
  EXPECT_EQ(logged(), Lines{kSuccess + "Showing interstitial ad " + kUnity + " at scene index 2"});
  closeCard();
  logged();

  ads().ShowInterstitial(0);
  EXPECT_EQ(logged(), (Lines{kError + "Couldn't find interstitial ad network "
                                      "<color=blue>Chartboost</color> at scene index 0",
                             kWarning + "Couldn't load interstitial ad network " + kAdmob +
                                 " at scene index 0. Trying for another network",
                             kSuccess + "Showing failover interstitial ad " + kFacebook +
                                 " at scene index 0"}));
  closeCard();
  logged();

  ads().ShowRewardedVideo(0);
  EXPECT_EQ(
      logged(),
      (Lines{
          kError + "Couldn't find rewarded video ad network <color=blue>9</color> at scene index 0",
          kWarning + "Couldn't load rewarded video ad network " + kAdmob +
              " at scene index 0. Trying for another network",
          kSuccess + "Showing failover rewarded video ad " + kFacebook + " at scene index 0"}));
  EXPECT_TRUE(cardIsUp());
}

// The position wraps by the length of the sequence just used. Slot 0 takes Admob at 0, slot 1
// takes Unity at 1 and wraps to 0, and slot 0 takes Admob again. Then slot 0 meets None at 1,
// falls over to Facebook and leaves the position at 2.
TEST_F(AdFacade, RoundRobinSharesOnePositionAmongAllSlots) {
  designed.adShowMechanism = AdShowMechanism::RoundRobin;
  designed.scenes = {{.interstitialAdSequence = {Inter::Admob, Inter::None, Inter::Unity},
                      .failOverInterstitialAd = Inter::Facebook},
                     {.interstitialAdSequence = {Inter::Facebook, Inter::Unity}},
                     {.failOverInterstitialAd = Inter::Admob}};
  startAndLoad();
  const auto shown = [](const std::string& network, int slot) {
    return fmt::format("{}Showing interstitial ad {} at scene index {}", kSuccess, network, slot);
  };
  EXPECT_EQ(firstChoice(0), shown(kAdmob, 0));
  EXPECT_EQ(firstChoice(1), shown(kUnity, 1));
  EXPECT_EQ(firstChoice(0), shown(kAdmob, 0));

  // A miss uses up its turn and goes to the fail-over, not to the next member.
  ads().ShowInterstitial(0);
  EXPECT_EQ(logged().at(1),
            kSuccess + "Showing failover interstitial ad " + kFacebook + " at scene index 0");
  closeCard();
  pass(1);
  logged();

  // An empty sequence goes to the fail-over without moving the position, which the next check
  // still finds at 2.
  EXPECT_EQ(firstChoice(2),
            kSuccess + "Showing failover interstitial ad " + kAdmob + " at scene index 2");
  EXPECT_EQ(firstChoice(1), shown(kFacebook, 1)) << "position 2 wraps in a sequence of two";
}

// Unity is loaded and first in the sequence, yet the first line logged is already the fail-over's,
// so the sequence is not consulted at all.
TEST_F(AdFacade, AnUnknownMechanismGoesStraightToTheFailOver) {
  designed.adShowMechanism = AdShowMechanism{5};
  designed.scenes = {
      {.interstitialAdSequence = {Inter::Unity}, .failOverInterstitialAd = Inter::Admob}};
  startAndLoad();
  EXPECT_EQ(firstChoice(0),
            kSuccess + "Showing failover interstitial ad " + kAdmob + " at scene index 0");
}

// Admob begins to throw only after it has loaded, so it is still chosen. The success line is
// logged before the network is called, which is why each error follows one. Unity stands ready as
// fail-over and stays unused.
TEST_F(AdFacade, ANetworksErrorIsLoggedAndEndsTheRequestWithoutAFailOver) {
  designed.scenes[0].failOverInterstitialAd = Inter::Unity;
  designed.scenes[0].failOverRewardedAd = Video::Unity;
  startAndLoad();
  networks.admob.behaviour = Behaviour::Throws;
  ads().ShowBanner(0);
  ads().ShowInterstitial(0);
  ads().ShowRewardedVideo(0);
  const std::string error = " ad network " + kAdmob + ". Exeption: Admob is out of order";
  EXPECT_EQ(logged(), (Lines{kSuccess + "Showing banner ad " + kAdmob + " at scene index 0",
                             kError + "Exception Occured during showing banner" + error,
                             kSuccess + "Showing interstitial ad " + kAdmob + " at scene index 0",
                             kError + "Exception Occured during showing interstitial" + error,
                             kSuccess + "Showing rewarded video ad " + kAdmob + " at scene index 0",
                             kError + "Exception Occured during showing rewarded" + error}));
  EXPECT_FALSE(cardIsUp());
  // Unlike the three show requests, HideBanner lets the network's exception out to its caller.
  EXPECT_THROW(ads().HideBanner(0), std::runtime_error);
}

// Facebook already holds an interstitial from its start-up, so only Admob is asked for one.
// Neither holds a rewarded video, so both are asked, and Admob's exception does not keep Facebook
// from its turn.
TEST_F(AdFacade, LoadingAsksOnlyTheNetworksThatHaveNothingAndSurvivesTheirErrors) {
  designed.scenes[0].failOverInterstitialAd = Inter::Facebook;
  networks.admob.behaviour = Behaviour::Throws;
  start();
  pass(2);
  logged();
  ads().LoadInterstitial();
  ads().LoadRewardedVideo();
  const std::string error = " ad network " + kAdmob + ". Exeption: Admob is out of order";
  EXPECT_EQ(logged(), (Lines{"Loading Interstitial Network: VantrelStudio.AdmobAdsController",
                             kError + "Exception Occured during loading interstitial" + error,
                             "Loading Rewarded Network: VantrelStudio.AdmobAdsController",
                             kError + "Exception Occured during loading rewarded" + error,
                             "Loading Rewarded Network: VantrelStudio.AudienceNetworkController"}));
}

TEST_F(AdFacade, SlotsWithoutABannerOrOutsideThePlanShowNothing) {
  designed.scenes.push_back({});
  startAndLoad();
  ads().ShowBanner(1);
  EXPECT_EQ(
      logged(),
      Lines{kError + "Couldn't find banner ad network <color=blue>None</color> at scene index 1"});
  // With two slots in the plan, -1 and 2 lie just outside either end. Each of the four requests
  // logs the same single line.
  for (int slot : {-1, 2}) {
    ads().ShowBanner(slot);
    ads().DestroyBanner(slot);
    ads().ShowInterstitial(slot);
    ads().ShowRewardedVideo(slot);
    EXPECT_EQ(logged(),
              Lines(4, kError + "The ad plan has no entry at scene index " + std::to_string(slot)));
  }
  EXPECT_THAT(calls(), IsEmpty());
}

// HideAllAds is remembered in the preferences, which a new run keeps, so the second pass of the
// loop must behave like the first. Blocked banners and interstitials are silent: they log neither
// a success nor an error.
TEST_F(AdFacade, HideAllAdsLastsIntoTheNextRunButSparesRewardedVideos) {
  designed.scenes.push_back({});
  startAndLoad();
  ads().ShowBanner(0);
  pass(1);
  logged();
  ads().HideAllAds();
  EXPECT_EQ(logged(), Lines{kSuccess + "Hiding banner ad " + kAdmob + " at scene index 0"});

  for (int run = 0; run < 2; ++run) {
    ads().ShowBanner(0);
    ads().ShowInterstitial(0);
    pass(1);
    EXPECT_THAT(logged(), IsEmpty());
    EXPECT_FALSE(bannerArea() || cardIsUp());
    ads().ShowRewardedVideo(0);
    EXPECT_TRUE(cardIsUp());
    startAndLoad();
  }
}

// Here not even the first start-up line is logged. A server's "hide_ads" differs: it hides the ads
// but the networks are still initialised.
TEST_F(AdFacade, AdsTurnedOffByTheDesignersStartNoNetwork) {
  designed.stopShowingAds = true;
  start();
  pass(2);
  EXPECT_THAT(logged(), IsEmpty());
  EXPECT_THAT(calls(), IsEmpty());
}

// The listeners are taken as they stand when the request is made, so "late " misses the first
// reward. The second request brings its own callback, which replaces the listeners for that
// reward, giving "early own".
TEST_F(AdFacade, ARewardGoesToTheRequestsCallbackOrElseToThoseAlreadyListening) {
  startAndLoad();
  std::string rewarded;
  ads().OnRewardedVideoComplete.emplace_back([&] { rewarded += "early "; });
  ads().ShowRewardedVideo(0);
  ads().OnRewardedVideoComplete.emplace_back([&] { rewarded += "late "; });
  watchCard();
  pass(1);
  ads().ShowRewardedVideo(0, [&] { rewarded += "own"; });
  watchCard();
  EXPECT_EQ(rewarded, "early own");
}

}  // namespace
}  // namespace tv::VantrelStudio
