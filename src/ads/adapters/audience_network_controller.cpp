/*
 * Loads and shows Facebook's ads, tying each to a listener object that Init creates, so Init must
 * come before any load. Banners are loaded anew for every show and appear once they arrive.
 * Full-screen ads are loaded ahead: the loaded callback raises a flag, showing lowers it, and
 * closing requests the next ad.
 */
#include "ads/adapters/audience_network_controller.h"

#include "engine/log.h"

namespace tv::VantrelStudio {

// The network has no test mode.
void AudienceNetworkController::assignIds(const AdIds& ids, bool) {
  bannerID = ids.facebookBannerId;
  interstitialID = ids.facebookInterstitialId;
  rewardedVideoID = ids.facebookRewardedVideoId;
}

void AudienceNetworkController::Init() {
  listenerObj = createObject("AudienceNetworkAdsEventListener");
  listenerObj.keepAcrossScenes();
  sdk_.initialize();
  LoadInterstitial();
}

void AudienceNetworkController::load(Sdk::Ad& ad, Sdk::Callbacks callbacks) {
  // The listener and callbacks are in place before load(), so that no result can arrive unheard.
  ad.registerWith(listenerObj);
  ad.callbacks = std::move(callbacks);
  ad.load();
}

void AudienceNetworkController::loadBanner(std::function<void()> showOnceLoaded) {
  const auto loaded = [show = std::move(showOnceLoaded)] {
    log("Banner loaded.");
    show();
  };
  const auto failed = [this](const std::string& error) {
    log("Banner failed to load with error: " + error);
    countFailure(bannerRecheckCounter);
  };
  // Clears the old view's callbacks too; otherwise its late result could run a show step against
  // the new view in bannerAdView.
  DestroyBanner();
  log("Loading banner");
  bannerAdView = sdk_.makeBanner(bannerID, bannerSize);
  load(*bannerAdView, {loaded, failed});
}

void AudienceNetworkController::ShowBanner() {
  loadBanner([this] { bannerAdView->show(bannerPosition); });
}

void AudienceNetworkController::ShowBanner(double x, double y) {
  // x and y are captured by value, since the step runs after this call has returned.
  loadBanner([this, x, y] { bannerAdView->showAt(x, y, bannerAdWidth); });
}

// Only the standard banner can go into a corner; asked for one, the other sizes go to the top.
void AudienceNetworkController::ShowBanner(BannerAdSize size, BannerAdPosition position) {
  bannerPosition =
      position == BannerAdPosition::Bottom ? Sdk::Placement::Bottom : Sdk::Placement::Top;
  // SmartBanner has no size of its own here and takes Banner50.
  bannerSize = size == BannerAdSize::LargeBanner ? Sdk::Size::Rectangle250 : Sdk::Size::Banner50;
  if (size != BannerAdSize::StandardBanner) return ShowBanner();

  bannerAdWidth = defaultBannerAdWidth;
  if (!isMember(position)) return;
  // On a screen 800 wide, spare is 800 - 320 = 480: TopLeft gives x 0, Top 240 and TopRight 480,
  // where the banner ends at the right edge. With a height of 600, the bottom positions give y
  // 550.
  const double spare = sdk_.screenWidth() - bannerAdWidth;
  const double x = atLeft(position) ? 0 : (atRight(position) ? spare : spare / 2);
  ShowBanner(x, atBottom(position) ? sdk_.screenHeight() - 50 : 0);
}

void AudienceNetworkController::DestroyBanner() {
  if (!bannerAdView) return;
  // Cleared before release(), so that a view on its way out cannot call the adapter.
  bannerAdView->callbacks = {};
  bannerAdView->release();
  bannerAdView.reset();
}

void AudienceNetworkController::LoadInterstitial() {
  const auto loaded = [this] {
    log("Interstitial ad loaded.");
    isInterstitialLoaded = true;
  };
  const auto failed = [this](const std::string& error) {
    log("Interstitial ad failed to load with error: " + error);
    countFailure(interRecheckCounter);
  };
  const auto closed = [this] {
    log("Interstitial ad did close.");
    // Has to precede LoadInterstitial, after which interstitialAd is the new ad.
    interstitialAd->release();
    LoadInterstitial();
  };
  interstitialAd = sdk_.makeInterstitial(interstitialID);
  load(*interstitialAd, {loaded, failed, closed});
}

void AudienceNetworkController::ShowInterstitial() {
  // Without a loaded ad this call only requests one and shows nothing.
  if (!isInterstitialLoaded) return LoadInterstitial();
  interstitialAd->show();
  isInterstitialLoaded = false;
}

void AudienceNetworkController::LoadRewardedVideo() {
  const auto loaded = [this] {
    log("RewardedVideo ad loaded.");
    isRewardedAdLoaded = true;
  };
  const auto failed = [this](const std::string& error) {
    log("RewardedVideo ad failed to load with error: " + error);
    countFailure(rewardedRecheckCounter);
  };
  const auto closed = [this] {
    log("Rewarded video ad did close.");
    grant(onRewardedVideoCompleted);
    rewardedVideoAd->release();
    LoadRewardedVideo();
  };
  rewardedVideoAd = sdk_.makeRewarded(rewardedVideoID);
  load(*rewardedVideoAd, {loaded, failed, closed});
}

void AudienceNetworkController::ShowRewardedVideo() {
  if (!isRewardedAdLoaded) return LoadRewardedVideo();
  rewardedVideoAd->show();
  isRewardedAdLoaded = false;
}

void AudienceNetworkController::ShowRewardedVideo(RewardCallback onVideoComplete) {
  // Read first, because ShowRewardedVideo lowers the flag. If no video was ready, the new callback
  // is dropped and the earlier one stays.
  const bool willShow = isRewardedAdLoaded;
  ShowRewardedVideo();
  if (willShow) onRewardedVideoCompleted = std::move(onVideoComplete);
}

}  // namespace tv::VantrelStudio
