/*
 * Declares an SDK driven by plain calls: the key, initialisation and test-ad calls are merely
 * traced, and readiness is polled through flags that the delayed answers set.
 */
#pragma once

#include "ads/sdk/applovin_sdk.h"
#include "ads/stand_ins/stand_in.h"

namespace tv::VantrelStudio {

class ApplovinStandIn : public ApplovinSdk, public StandIn {
 public:
  ApplovinStandIn() : StandIn(AdNetwork::Applovin) {}

  // The key is a secret, and stays out of the trace.
  void setSdkKey(const std::string&) override { called("set key"); }
  void initialize() override { called("initialize"); }
  void setTestAds(const std::string& trueOrFalse) override { called("test ads " + trueOrFalse); }
  void setEventReceiver(const std::string& objectName) override;
  void preloadInterstitial() override;
  bool hasPreloadedInterstitial() const override { return interstitialReady_; }
  void showInterstitial() override;
  void loadRewardedInterstitial() override;
  bool isRewardedInterstitialReady() const override { return rewardedReady_; }
  void showRewardedInterstitial() override;
  void showBanner(float horizontalCode, float verticalCode) override;
  void hideBanner() override;

 private:
  void send(const std::string& event) const;

  // Empty until setEventReceiver() finds an object; until then send() drops its events.
  Object receiver_;
  bool interstitialReady_ = false;
  bool rewardedReady_ = false;
  // The last banner request, kept so that an answer still under way can see a later hide.
  bool bannerWanted_ = false;
};

}  // namespace tv::VantrelStudio
