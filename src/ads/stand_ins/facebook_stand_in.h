/*
 * Declares an SDK that makes one object for each ad and reports the size of the screen that ads
 * are laid out on.
 */
#pragma once

#include "ads/sdk/facebook_sdk.h"
#include "ads/stand_ins/stand_in.h"

namespace tv::VantrelStudio {

class FacebookStandIn : public FacebookSdk, public StandIn {
 public:
  FacebookStandIn() : StandIn(AdNetwork::Facebook) {}

  void initialize() override { called("initialize"); }
  std::shared_ptr<BannerView> makeBanner(const std::string& placementId, Size size) override;
  std::shared_ptr<FullScreenAd> makeInterstitial(const std::string& placementId) override;
  std::shared_ptr<FullScreenAd> makeRewarded(const std::string& placementId) override;
  // The two size queries skip called(), so they answer without a trace even when the behaviour is
  // Throws.
  double screenWidth() const override { return adScreenSize().x; }
  double screenHeight() const override { return adScreenSize().y; }
};

}  // namespace tv::VantrelStudio
