#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network_base.h"
#include "ads/plan.h"
#include "ads/server_communicator.h"
#include "engine/persistent_singleton.h"

namespace tv {
namespace VantrelStudio {

// The one object through which the game shows advertisements. A `sceneIndex` is a SceneName slot;
// one outside the plan is logged and shows nothing. No request waits for its advertisement.
class VantrelAds : public PersistentSingleton<VantrelAds> {
 public:
  static constexpr std::string_view CURRENT_VERSION = "1.2.1";

  // The field "settings" names the key of assets/settings.json that holds the designers' values.
  void configure(Fields& fields) override;
  void start() override;

  void ShowBanner(int sceneIndex);
  void HideBanner(int sceneIndex);
  void DestroyBanner(int sceneIndex);

  void LoadInterstitial();
  void ShowInterstitial(int sceneIndex);
  bool IsInterstitialLoaded(int sceneIndex);

  // Rewarded videos are served even when ads are off.
  void LoadRewardedVideo();
  void ShowRewardedVideo(int sceneIndex, const RewardCallback& onRewarded = {});
  bool IsRewardedVideoLoaded(int sceneIndex);

  // Turns banners and interstitials off, in later runs too.
  void HideAllAds();

  std::string GenerateAppDataJson() const;
  // Pushes the configuration to the server and returns its answer. Throws if there is none.
  std::string SyncApp() const;

  // Empty in a facade that Instance() had to make because no scene had brought one.
  AdConfiguration configuration;
  ServerCommunicator server;
  // Rewarded when a request passes no callback of its own. Erase an entry to unsubscribe it.
  std::list<RewardCallback> OnRewardedVideoComplete;

 private:
  struct Format;
  static constexpr const char* kRemoveAdsKey = "REMOVE_ADS";

  void LoadIdsFromServer();
  void CacheAllAdNetworks();
  void CacheAdNetwork(AdNetwork network);
  void AssignIdsToEachNetwork();
  void ApplySettingsToEachNetwork();
  Sequence InitializeAdNetworks();

  const Scene* slot(int sceneIndex) const;
  AdNetworkBase* FindAdnetworkFromNetworksList(AdNetwork member) const;
  AdNetworkBase* bannerNetwork(int sceneIndex, std::string_view action) const;
  void loadMissing(const Format& format);
  template <class Network>
  bool anyLoaded(const Format& format, const std::vector<Network>& sequence,
                 Network failOver) const;
  template <class Network>
  void serve(const Format& format, int sceneIndex, const std::vector<Network>& sequence,
             Network failOver, int& roundRobinIndex,
             const std::function<void(AdNetworkBase&)>& show);

  struct Adapter {
    AdNetwork member;
    std::unique_ptr<AdNetworkBase> network;
  };
  std::vector<Adapter> adNetworks;  // in the order in which the plan first names them
  // One position for all slots.
  int roundRobinInterstitialAdIndex = 0;
  int roundRobinRewardedVideoAdIndex = 0;
};

}  // namespace VantrelStudio

using VantrelStudio::SceneName;
using VantrelStudio::VantrelAds;

}  // namespace tv
