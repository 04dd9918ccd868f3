#pragma once

#include <functional>
#include <string>

#include "engine/script.h"

namespace tv::VantrelStudio {

// What ApplovinAdsController needs of its network.
class ApplovinSdk {
 public:
  // Position codes: how far across, and how far down, the free screen space the banner sits.
  static constexpr float kLeft = 0, kCentre = 0.5F, kRight = 1;
  static constexpr float kTop = 0, kBottom = 1;

  virtual ~ApplovinSdk() = default;
  virtual void setSdkKey(const std::string& key) = 0;
  virtual void initialize() = 0;
  virtual void setTestAds(const std::string& trueOrFalse) = 0;
  // Each event goes, as one text, to the ApplovinEventListener on the scene object of this name.
  virtual void setEventReceiver(const std::string& objectName) = 0;
  virtual void preloadInterstitial() = 0;
  virtual bool hasPreloadedInterstitial() const = 0;
  virtual void showInterstitial() = 0;
  virtual void loadRewardedInterstitial() = 0;
  virtual bool isRewardedInterstitialReady() const = 0;
  virtual void showRewardedInterstitial() = 0;
  virtual void showBanner(float horizontalCode, float verticalCode) = 0;
  virtual void hideBanner() = 0;
};

struct ApplovinEventListener : Component {
  std::function<void(const std::string& event)> receive;
};

}  // namespace tv::VantrelStudio
