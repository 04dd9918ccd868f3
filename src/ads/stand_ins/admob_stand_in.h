/*
 * Declares an AdMob SDK that the game can run against without the real one: set-up calls and ad
 * factories are overridden here, while the trace, the switchable behaviour and the delayed answers
 * are inherited from StandIn.
 */
#pragma once

#include "ads/sdk/admob_sdk.h"
#include "ads/stand_ins/stand_in.h"

namespace tv::VantrelStudio {

class AdmobStandIn : public AdmobSdk, public StandIn {
 public:
  AdmobStandIn() : StandIn(AdNetwork::Admob) {}

  void setChildDirected(bool childDirected) override;
  void setPauseInBackgroundOnIos(bool pause) override;
  void initialize(std::function<void()> complete) override;
  std::shared_ptr<FullScreenAd> makeInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<FullScreenAd> makeRewarded(const std::string& adUnitId) override;
  std::shared_ptr<BannerView> makeBanner(const std::string& adUnitId, Size size,
                                         BannerAdPosition position) override;
};

}  // namespace tv::VantrelStudio
