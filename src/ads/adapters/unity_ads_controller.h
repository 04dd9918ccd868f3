/*
 * Joins the facade's network interface and Unity's listener interface in one object, so that SDK
 * answers directly update the flags the facade reads. The SDK is handed this object's address and
 * must not call it after its destruction.
 */
#pragma once

#include "ads/ad_network_base.h"
#include "ads/sdk/unity_sdk.h"

namespace tv::VantrelStudio {

// Has no banners. Rewards only a video that was watched to its end.
class UnityAdsController : public AdNetworkBase, public UnitySdk::Listener {
 public:
  explicit UnityAdsController(UnitySdk& sdk) : sdk_(sdk) {}

  std::string_view className() const override { return "VantrelStudio.UnityAdsController"; }
  void assignIds(const AdIds& ids, bool useTestAds) override;

  void Init() override;
  // The base class requires the banner operations, so all four throw instead of passing silently
  // for success.
  void ShowBanner() override { notImplemented(); }
  void ShowBanner(BannerAdSize, BannerAdPosition) override { notImplemented(); }
  void HideBanner() override { notImplemented(); }
  void DestroyBanner() override { notImplemented(); }
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
  void LoadRewardedVideo() override;
  void ShowRewardedVideo() override;
  void ShowRewardedVideo(RewardCallback onVideoComplete) override;
  bool IsRewardedVideoLoaded() override { return isRewardedLoaded; }

  void initializationComplete() override;
  void initializationFailed(const UnitySdk::Error& error) override;
  void adLoaded(const std::string& placement) override;
  void failedToLoad(const std::string& placement, const UnitySdk::Error& error) override;
  void showFailed(const std::string& placement, const UnitySdk::Error& error) override;
  void showComplete(const std::string& placement, UnitySdk::Completion state) override;

  std::string gameId;
  // Used only until assignIds, which overwrites both placements with the configured ones.
  std::string interstitialPlacementId = "Interstitial_Android";
  std::string rewardedVideoPlacementId = "Rewarded_Android";
  bool isTestMode = true;

 private:
  // Marked noreturn because it ends by throwing every time; control never comes back to the banner
  // call.
  [[noreturn]] static void notImplemented();

  UnitySdk& sdk_;
  // True from adLoaded until the ad is shown or a later load fails.
  bool isInterstitialLoaded = false;
  bool isRewardedLoaded = false;
};

}  // namespace tv::VantrelStudio
