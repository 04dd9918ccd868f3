/*
 * Runs AdMob banners, interstitials and rewarded videos, holding one ad object of each kind. A
 * load replaces the object of its kind, binds the new one's events to this adapter and then
 * requests the ad; closing a full-screen ad loads the next. assignIds has to come before Init,
 * which may swap in the test ids and whose first interstitial load uses whatever ids are set. The
 * event handlers capture the adapter itself, so it must outlive the ads that can still call it.
 */
#include "ads/adapters/admob_ads_controller.h"

#include "engine/log.h"

namespace tv::VantrelStudio {
namespace {

// The stand-in's test units. Whoever binds the real SDK puts the network's published ones here.
constexpr const char* kTestBannerId = "tv-test-ad-0000111122223333/1000000001";
constexpr const char* kTestInterstitialId = "tv-test-ad-0000111122223333/1000000002";
constexpr const char* kTestRewardedVideoId = "tv-test-ad-0000111122223333/1000000003";

// Clears the events before destroy(), so that an ad being replaced can no longer call the adapter.
// Null, as before the first load, is ignored.
void unsubscribeAndDestroy(AdmobSdk::Ad* ad) {
  if (!ad) return;
  ad->events = {};
  ad->destroy();
}

}  // namespace

void AdmobAdsController::assignIds(const AdIds& ids, bool useTestAds) {
  bannerId = ids.admobBannerId;
  interstitialId = ids.admobInterstitialId;
  rewardedVideoId = ids.admobRewardedVideoId;
  isTestMode = useTestAds;
}

void AdmobAdsController::Init() {
  log("AdmobAdsController Init() Called!");
  // Overwrites what assignIds stored; a later assignIds would bring the configured ids back for
  // the loads that follow.
  if (isTestMode) {
    bannerId = kTestBannerId;
    interstitialId = kTestInterstitialId;
    rewardedVideoId = kTestRewardedVideoId;
  }
  // Both settings come before initialize(), so that they are in place when its callback requests
  // the first ad.
  sdk_.setChildDirected(kChildDirectedTreatment);
  sdk_.setPauseInBackgroundOnIos(true);
  sdk_.initialize([this] {
    log("ADMOB INITIALIZATION SUCCESS...");
    LoadInterstitial();
  });
}

void AdmobAdsController::LoadAndShowBanner() {
  unsubscribeAndDestroy(bannerView.get());
  bannerView = sdk_.makeBanner(bannerId, adSize, adPosition);
  bannerView->events = {
      .loaded = [this] { HandleBannerLoaded(); },
      .failedToLoad = [this](const std::string& error) { HandleBannerFailedToLoad(error); },
      .closed = [this] { HandleBannerClosed(); },
  };
  bannerView->load();
}

void AdmobAdsController::ShowBanner() {
  // The view is set as soon as a load starts, so its presence does not mean that an ad has
  // arrived.
  if (bannerView) {
    bannerView->show();
  } else {
    LoadAndShowBanner();
  }
}

// An existing view keeps the size and position that it was made with.
void AdmobAdsController::ShowBanner(BannerAdSize size, BannerAdPosition position) {
  // StandardBanner and any number that is no member's both end up as Standard.
  adSize = size == BannerAdSize::LargeBanner   ? AdmobSdk::Size::MediumRectangle
           : size == BannerAdSize::SmartBanner ? AdmobSdk::Size::Smart
                                               : AdmobSdk::Size::Standard;
  adPosition = isMember(position) ? position : BannerAdPosition::Top;
  ShowBanner();
}

void AdmobAdsController::HideBanner() {
  if (bannerView) bannerView->hide();
}

void AdmobAdsController::DestroyBanner() {
  if (bannerView) bannerView->destroy();
  // With the pointer empty, the next ShowBanner loads a new view instead of showing the destroyed
  // one.
  bannerView.reset();
}

void AdmobAdsController::HandleBannerLoaded() { log("Banner Loaded event received."); }

void AdmobAdsController::HandleBannerFailedToLoad(const std::string& error) {
  log("Banner Failed to load: " + error);
  // Counts only while recheckAfterLoadFailed is set, and stops at the limit: with maxRecheckCount
  // 3, a fifth failure still leaves 3.
  countFailure(bannerRecheckCounter);
}

void AdmobAdsController::HandleBannerClosed() { log("Banner Closed event received."); }

// Replaces the current ad whatever its state, even one that is loaded and not yet shown.
void AdmobAdsController::LoadInterstitial() {
  unsubscribeAndDestroy(interstitial.get());
  interstitial = sdk_.makeInterstitial(interstitialId);
  interstitial->events = {
      .failedToLoad = [this](const std::string& error) { HandleInterstitialFailedToLoad(error); },
      .closed = [this] { HandleInterstitialClosed(); },
  };
  interstitial->load();
}

void AdmobAdsController::ShowInterstitial() {
  if (IsInterstitialLoaded()) {
    interstitial->show();
  } else {
    // This call shows nothing; the ad requested here serves a later one.
    LoadInterstitial();
  }
}

void AdmobAdsController::HandleInterstitialFailedToLoad(const std::string& error) {
  log("Interstitial Failed to load: " + error);
  countFailure(interRecheckCounter);
}

void AdmobAdsController::HandleInterstitialClosed() {
  log("Interstitial Closed event received.");
  LoadInterstitial();
}

void AdmobAdsController::LoadRewardedVideo() {
  // The old video loses its events but gets no destroy() call; assigning the new one just drops
  // this reference to it.
  if (rewardBasedVideo) rewardBasedVideo->events = {};
  rewardBasedVideo = sdk_.makeRewarded(rewardedVideoId);
  rewardBasedVideo->events = {
      .failedToLoad = [this](const std::string& error) { HandleRewardedVideoFailedToLoad(error); },
      .rewardEarned = [this] { HandleRewardBasedVideoRewarded(); },
      .closed = [this] { HandleRewardBasedVideoClosed(); },
  };
  rewardBasedVideo->load();
}

void AdmobAdsController::ShowRewardedVideo() {
  if (IsRewardedVideoLoaded()) {
    rewardBasedVideo->show();
  } else {
    LoadRewardedVideo();
  }
}

void AdmobAdsController::ShowRewardedVideo(RewardCallback onVideoComplete) {
  // Stored before the show, so that the reward event finds it. With no video ready the call only
  // starts a load, and the previous callback stays.
  if (IsRewardedVideoLoaded()) OnRewarded = std::move(onVideoComplete);
  ShowRewardedVideo();
}

void AdmobAdsController::HandleRewardedVideoFailedToLoad(const std::string& error) {
  log("Rewarded Ad Failed to load: " + error);
  countFailure(rewardedRecheckCounter);
}

}  // namespace tv::VantrelStudio
