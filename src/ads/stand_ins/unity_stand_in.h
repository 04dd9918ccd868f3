#pragma once

#include <set>

#include "ads/sdk/unity_sdk.h"
#include "ads/stand_ins/stand_in.h"

namespace tv::VantrelStudio {

// A placement is a rewarded video if its id contains "Rewarded", and an interstitial otherwise.
class UnityStandIn : public UnitySdk, public StandIn {
 public:
  UnityStandIn() : StandIn(AdNetwork::Unity) {}

  void initialize(const std::string& gameId, bool testMode, Listener& listener) override;
  void load(const std::string& placement, Listener& listener) override;
  void show(const std::string& placement, Listener& listener) override;

 private:
  std::set<std::string> loaded_;
};

}  // namespace tv::VantrelStudio
