/*
 * Runs Unity's interstitials and rewarded videos, with the adapter itself as the listener for
 * every SDK call. Answers carry a placement id, by which the handlers tell the two kinds apart, so
 * the two ids must differ. A flag for each kind rises when its ad loads and falls when it is shown
 * or fails to load; a completed show requests the next. assignIds must precede Init.
 */
#include "ads/adapters/unity_ads_controller.h"

#include <stdexcept>

#include "engine/log.h"

namespace tv::VantrelStudio {

void UnityAdsController::notImplemented() {
  // Derives from std::exception, so guarded() can log it and let the facade go on.
  throw std::logic_error("Banners are not implemented for this network");
}

void UnityAdsController::assignIds(const AdIds& ids, bool useTestAds) {
  gameId = ids.unityAdsGameId;
  interstitialPlacementId = ids.unityAdsInterstitialPlacementId;
  rewardedVideoPlacementId = ids.unityAdsRewardedPlacementId;
  isTestMode = useTestAds;
}

void UnityAdsController::Init() {
  log("UnityAdsController Init() Called!");
  sdk_.initialize(gameId, isTestMode, *this);
}

void UnityAdsController::LoadInterstitial() {
  // The flag tells of finished loads only, so a call during a load sends another request.
  if (!isInterstitialLoaded) sdk_.load(interstitialPlacementId, *this);
}

void UnityAdsController::ShowInterstitial() {
  if (!isInterstitialLoaded) return LoadInterstitial();
  sdk_.show(interstitialPlacementId, *this);
  // Lowered here, so that the load requested by showComplete is not skipped as unnecessary.
  isInterstitialLoaded = false;
}

void UnityAdsController::LoadRewardedVideo() {
  log("Loading Unity Rewarded Ad ");
  if (!isRewardedLoaded) sdk_.load(rewardedVideoPlacementId, *this);
}

void UnityAdsController::ShowRewardedVideo() {
  // Unlike ShowInterstitial, this does not request a load when none is ready.
  if (!isRewardedLoaded) return;
  sdk_.show(rewardedVideoPlacementId, *this);
  isRewardedLoaded = false;
}

void UnityAdsController::ShowRewardedVideo(RewardCallback onVideoComplete) {
  // Set before the show, and only if there will be one, so a refused call leaves the earlier
  // callback alone.
  if (isRewardedLoaded) OnRewarded = std::move(onVideoComplete);
  ShowRewardedVideo();
}

void UnityAdsController::initializationComplete() {
  log("UnityAds Initialization Completed!");
  LoadInterstitial();
}

void UnityAdsController::initializationFailed(const UnitySdk::Error&) {
  log("UnityAds Initialization Failed!");
}

void UnityAdsController::adLoaded(const std::string& placement) {
  if (placement == interstitialPlacementId) {
    isInterstitialLoaded = true;
    log("UnityAds interstitial loaded!");
  } else if (placement == rewardedVideoPlacementId) {
    isRewardedLoaded = true;
    log("UnityAds Rewarded loaded!");
  }
}

void UnityAdsController::failedToLoad(const std::string& placement, const UnitySdk::Error& error) {
  if (placement == interstitialPlacementId) {
    isInterstitialLoaded = false;
    log("UnityAds Interstitial Failed to Load! Error: " + error.name);
    countFailure(interRecheckCounter);
  } else if (placement == rewardedVideoPlacementId) {
    isRewardedLoaded = false;
    log("UnityAds Rewarded Failed to Load! Error: " + error.name);
    countFailure(rewardedRecheckCounter);
  }
}

void UnityAdsController::showFailed(const std::string&, const UnitySdk::Error& error) {
  log("UnityAds Show Failure. error=" + error.name + " message= " + error.message);
}

void UnityAdsController::showComplete(const std::string& placement, UnitySdk::Completion state) {
  // Any other completion state earns no reward, yet the next video is still requested below.
  if (placement == rewardedVideoPlacementId && state == UnitySdk::Completion::Completed) {
    log("UnityAds RewardedAd Finished Successfully");
    grant(OnRewarded);
  }
  if (placement == interstitialPlacementId) {
    LoadInterstitial();
  } else if (placement == rewardedVideoPlacementId) {
    LoadRewardedVideo();
  }
}

}  // namespace tv::VantrelStudio
