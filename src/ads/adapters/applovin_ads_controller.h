/*
 * Passes the facade's calls on to the AppLovin SDK, keeping only the key, the test mode and the
 * banner's place. Whether an ad is ready is asked of the SDK each time, so no flag here can fall
 * out of step.
 */
#pragma once

#include "ads/ad_network_base.h"
#include "ads/sdk/applovin_sdk.h"

namespace tv::VantrelStudio {

// Loads nothing after an ad has closed: the next one comes only when the facade asks for a load.
class ApplovinAdsController : public AdNetworkBase {
 public:
  explicit ApplovinAdsController(ApplovinSdk& sdk) : sdk_(sdk) {}

  std::string_view className() const override { return "VantrelStudio.ApplovinAdsController"; }
  void assignIds(const AdIds& ids, bool useTestAds) override;

  void Init() override;
  void ShowBanner() override { sdk_.showBanner(bannerPosX, bannerPosY); }
  void ShowBanner(BannerAdSize size, BannerAdPosition position) override;
  void HideBanner() override { sdk_.hideBanner(); }
  // There is no banner object here to destroy, so this does the same as hiding.
  void DestroyBanner() override { sdk_.hideBanner(); }
  void LoadInterstitial() override { sdk_.preloadInterstitial(); }
  void ShowInterstitial() override;
  bool IsInterstitialLoaded() override { return sdk_.hasPreloadedInterstitial(); }
  void LoadRewardedVideo() override { sdk_.loadRewardedInterstitial(); }
  void ShowRewardedVideo() override;
  void ShowRewardedVideo(RewardCallback onVideoComplete) override;
  bool IsRewardedVideoLoaded() override { return sdk_.isRewardedInterstitialReady(); }

  void onAppLovinEventReceived(const std::string& ev);

  std::string SDK_KEY = "PUT_YOUR_KEY_HERE";
  bool isTestMode = true;

 private:
  // Not owned: the SDK object must outlive the adapter.
  ApplovinSdk& sdk_;
  // Kept between calls, so ShowBanner() without arguments reuses the last position asked for, or
  // the top centre at first.
  float bannerPosX = ApplovinSdk::kCentre;
  float bannerPosY = ApplovinSdk::kTop;
};

}  // namespace tv::VantrelStudio
