#pragma once

#include "ads/ad_network_base.h"
#include "ads/sdk/admob_sdk.h"

namespace tv::VantrelStudio {

// Whether the network is told that the audience is children. The players are children, so a
// publisher must review this value before release: see docs/ads.md.
inline constexpr bool kChildDirectedTreatment = false;

// Reloads an ad when it closes, and when asked to show one that is not there.
class AdmobAdsController : public AdNetworkBase {
 public:
  explicit AdmobAdsController(AdmobSdk& sdk) : sdk_(sdk) {}

  std::string_view className() const override { return "VantrelStudio.AdmobAdsController"; }
  void assignIds(const AdIds& ids, bool useTestAds) override;

  void Init() override;
  void LoadAndShowBanner();
  void ShowBanner() override;
  void ShowBanner(BannerAdSize size, BannerAdPosition position) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() override { return interstitial && interstitial->isLoaded(); }
  void LoadRewardedVideo() override;
  void ShowRewardedVideo() override;
  void ShowRewardedVideo(RewardCallback onVideoComplete) override;
  bool IsRewardedVideoLoaded() override { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

  std::string bannerId;
  std::string interstitialId;
  std::string rewardedVideoId;
  bool isTestMode = true;

 private:
  void HandleBannerLoaded();
  void HandleBannerFailedToLoad(const std::string& error);
  void HandleBannerClosed();
  void HandleInterstitialFailedToLoad(const std::string& error);
  void HandleInterstitialClosed();
  void HandleRewardedVideoFailedToLoad(const std::string& error);
  void HandleRewardBasedVideoRewarded() { grant(OnRewarded); }
  void HandleRewardBasedVideoClosed() { LoadRewardedVideo(); }

  AdmobSdk& sdk_;
  std::shared_ptr<AdmobSdk::FullScreenAd> interstitial;
  std::shared_ptr<AdmobSdk::BannerView> bannerView;
  std::shared_ptr<AdmobSdk::FullScreenAd> rewardBasedVideo;
  AdmobSdk::Size adSize = AdmobSdk::Size::Standard;
  BannerAdPosition adPosition = BannerAdPosition::Top;
};

}  // namespace tv::VantrelStudio
