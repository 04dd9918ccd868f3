#pragma once

#include <functional>
#include <string_view>

#include "ads/plan.h"

namespace tv::VantrelStudio {

using RewardCallback = std::function<void()>;

// Connects the facade to one network's SDK. Any operation may throw what its SDK throws.
class AdNetworkBase {
 public:
  AdNetworkBase() = default;
  virtual ~AdNetworkBase() = default;
  // The SDK's events are bound to the adapter's address.
  AdNetworkBase(const AdNetworkBase&) = delete;
  AdNetworkBase& operator=(const AdNetworkBase&) = delete;

  // How the log names the adapter.
  virtual std::string_view className() const = 0;
  virtual void assignIds(const AdIds& ids, bool useTestAds) = 0;

  virtual void Init() = 0;
  virtual void ShowBanner() = 0;
  virtual void ShowBanner(BannerAdSize size, BannerAdPosition position) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowRewardedVideo(RewardCallback onVideoComplete) = 0;
  virtual bool IsRewardedVideoLoaded() = 0;

  bool recheckAfterLoadFailed = false;
  int maxRecheckCount = 3;
  float recheckInterval = 1;  // seconds
  RewardCallback OnRewarded;

  // Failed loads of each kind. They are only counted: no load is retried.
  int bannerRecheckCounter = 0;
  int interRecheckCounter = 0;
  int rewardedRecheckCounter = 0;

 protected:
  void countFailure(int& counter) const {
    if (recheckAfterLoadFailed && counter < maxRecheckCount) ++counter;
  }

  // By value, since the callback may start another video and so replace itself.
  static void grant(RewardCallback reward) {
    if (reward) reward();
  }
};

}  // namespace tv::VantrelStudio
