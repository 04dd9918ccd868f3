/*
 * Drives AppLovin through one SDK object that reports back in text events. Init creates a scene
 * object to receive them and routes each to onAppLovinEventReceived, which counts failures and
 * grants rewards. assignIds has to run first, because Init hands the key and the test mode to the
 * SDK.
 */
#include "ads/adapters/applovin_ads_controller.h"

#include "engine/log.h"

namespace tv::VantrelStudio {

void ApplovinAdsController::assignIds(const AdIds& ids, bool useTestAds) {
  SDK_KEY = ids.applovinSdkKey;
  isTestMode = useTestAds;
}

void ApplovinAdsController::Init() {
  constexpr const char* kListener = "ApplovinAdsEventListener";
  log("ApplovinAdsController Init() Called!");
  // The SDK is given the receiver by name, so the object and setEventReceiver share one constant.
  // It must outlast its scene, since Init alone creates it.
  Object listener = createObject(kListener);
  listener.keepAcrossScenes();
  listener.add<ApplovinEventListener>().receive = [this](const std::string& ev) {
    onAppLovinEventReceived(ev);
  };
  sdk_.setSdkKey(SDK_KEY);
  sdk_.initialize();
  sdk_.setTestAds(isTestMode ? "true" : "false");
  sdk_.setEventReceiver(kListener);
  LoadInterstitial();
}

// The network's banner has one size.
void ApplovinAdsController::ShowBanner(BannerAdSize, BannerAdPosition position) {
  // BottomRight gives kRight and kBottom; Top, or a number that is no member's, gives kCentre and
  // kTop.
  bannerPosX = atLeft(position)    ? ApplovinSdk::kLeft
               : atRight(position) ? ApplovinSdk::kRight
                                   : ApplovinSdk::kCentre;
  bannerPosY = atBottom(position) ? ApplovinSdk::kBottom : ApplovinSdk::kTop;
  ShowBanner();
}

void ApplovinAdsController::ShowInterstitial() {
  if (IsInterstitialLoaded()) sdk_.showInterstitial();
}

void ApplovinAdsController::ShowRewardedVideo() {
  log("Dont use applovin rewarded Video. It produces exceptions. SDK need to be Updated");
  if (IsRewardedVideoLoaded()) sdk_.showRewardedInterstitial();
}

void ApplovinAdsController::ShowRewardedVideo(RewardCallback onVideoComplete) {
  OnRewarded = std::move(onVideoComplete);
  sdk_.showRewardedInterstitial();
}

// A closed ad counts like a failed load: either way none is left to show.
void ApplovinAdsController::onAppLovinEventReceived(const std::string& ev) {
  // Matches a word anywhere in the event, so details around it do not matter. An event with none
  // of the words is ignored.
  const auto says = [&ev](const char* word) { return ev.find(word) != std::string::npos; };
  if (says("LOADINTERFAILED") || says("HIDDENINTER")) {
    countFailure(interRecheckCounter);
  } else if (says("LOADREWARDEDFAILED") || says("HIDDENREWARDED")) {
    countFailure(rewardedRecheckCounter);
  } else if (says("REWARDAPPROVED")) {
    grant(OnRewarded);
  }
}

}  // namespace tv::VantrelStudio
