/*
 * Holds the Facebook ads and their loaded flags between the facade's calls and the SDK's
 * callbacks. The flags answer the facade's readiness questions without asking the SDK.
 */
#pragma once

#include "ads/ad_network_base.h"
#include "ads/sdk/facebook_sdk.h"

namespace tv::VantrelStudio {

// Serves the network `Facebook`. Rewards every video when it closes, watched or not, through the
// callback of the last show that had one; OnRewarded plays no part.
class AudienceNetworkController : public AdNetworkBase {
 public:
  explicit AudienceNetworkController(FacebookSdk& sdk) : sdk_(sdk) {}

  std::string_view className() const override { return "VantrelStudio.AudienceNetworkController"; }
  void assignIds(const AdIds& ids, bool useTestAds) override;

  void Init() override;
  void ShowBanner() override;
  // Not part of the base interface; the overload with a size and position computes x and y and
  // ends here for a standard banner.
  void ShowBanner(double x, double y);
  void ShowBanner(BannerAdSize size, BannerAdPosition position) override;
  // Every ShowBanner loads a new view, so a hidden one is not worth keeping.
  void HideBanner() override { DestroyBanner(); }
  void DestroyBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
  void LoadRewardedVideo() override;
  void ShowRewardedVideo() override;
  void ShowRewardedVideo(RewardCallback onVideoComplete) override;
  bool IsRewardedVideoLoaded() override { return isRewardedAdLoaded; }

  std::string bannerID;
  std::string interstitialID;
  std::string rewardedVideoID;

 private:
  using Sdk = FacebookSdk;
  static constexpr double defaultBannerAdWidth = 320;

  void loadBanner(std::function<void()> showOnceLoaded);
  void load(Sdk::Ad& ad, Sdk::Callbacks callbacks);

  // Not owned: the SDK object must outlive the adapter.
  Sdk& sdk_;
  Sdk::Size bannerSize = Sdk::Size::Banner50;
  Sdk::Placement bannerPosition = Sdk::Placement::Top;
  double bannerAdWidth = defaultBannerAdWidth;
  std::shared_ptr<Sdk::BannerView> bannerAdView;
  std::shared_ptr<Sdk::FullScreenAd> interstitialAd;
  // Raised by the loaded callback and lowered by showing; a failed load does not touch it.
  bool isInterstitialLoaded = false;
  std::shared_ptr<Sdk::FullScreenAd> rewardedVideoAd;
  bool isRewardedAdLoaded = false;
  // Empty until a video is shown with a callback; grant() skips an empty one.
  RewardCallback onRewardedVideoCompleted;
  // Assigned in Init; every ad is registered with it before loading.
  Object listenerObj;
};

}  // namespace tv::VantrelStudio
