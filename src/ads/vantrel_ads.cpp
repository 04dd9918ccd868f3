// The facade's answers to requests. Its start-up is in start_up.cpp.
#include "ads/vantrel_ads.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/ad_log.h"
#include "engine/log.h"

namespace tv::VantrelStudio {

// What tells interstitials from rewarded videos: two operations, and how the log words them.
struct VantrelAds::Format {
  // Pointers to members let loadMissing(), anyLoaded() and serve() be written once for both
  // formats.
  bool (AdNetworkBase::*isLoaded)();
  void (AdNetworkBase::*load)();
  // For kRewarded the three wordings give "Showing rewarded video", "showing rewarded ad network"
  // and "Loading Rewarded Network".
  std::string_view name;
  std::string_view nameInErrors;
  std::string_view nameInLoads;

  static const Format kInterstitial;
  static const Format kRewarded;
};
const VantrelAds::Format VantrelAds::Format::kInterstitial = {
    &AdNetworkBase::IsInterstitialLoaded, &AdNetworkBase::LoadInterstitial, "interstitial",
    "interstitial", "Interstitial"};
const VantrelAds::Format VantrelAds::Format::kRewarded = {&AdNetworkBase::IsRewardedVideoLoaded,
                                                          &AdNetworkBase::LoadRewardedVideo,
                                                          "rewarded video", "rewarded", "Rewarded"};

// Turns an index from the game into a scene, or logs it and returns null; with three scenes, -1
// and 3 are both refused. The pointer leads into configuration.scenes and is good only until the
// configuration is replaced.
const Scene* VantrelAds::slot(int sceneIndex) const {
  if (sceneIndex >= 0 && sceneIndex < std::ssize(configuration.scenes)) {
    return &configuration.scenes[sceneIndex];
  }
  logOutsidePlan(sceneIndex);
  return nullptr;
}

// Null is an ordinary answer: None, Chartboost and networks that the plan does not name have no
// entry.
AdNetworkBase* VantrelAds::FindAdnetworkFromNetworksList(AdNetwork member) const {
  const auto found = std::ranges::find(adNetworks, member, &Adapter::member);
  return found == adNetworks.end() ? nullptr : found->network.get();
}

// Logs what is about to be done with the slot's banner, or why it cannot be.
AdNetworkBase* VantrelAds::bannerNetwork(int sceneIndex, std::string_view action) const {
  const Scene* scene = slot(sceneIndex);
  if (!scene) return nullptr;
  AdNetworkBase* network = FindAdnetworkFromNetworksList(networkOf(scene->bannerAd));
  if (network) {
    logSuccess(action, *network, sceneIndex);
  } else {
    logNotFound("banner", memberName(scene->bannerAd), sceneIndex);
  }
  return network;
}

void VantrelAds::ShowBanner(int sceneIndex) {
  trace("ad", "ShowBanner", std::to_string(sceneIndex));
  // Returns before bannerNetwork(), so that the log does not announce a banner that will not be
  // shown.
  if (configuration.stopShowingAds) return;
  AdNetworkBase* network = bannerNetwork(sceneIndex, "Showing banner");
  if (!network) return;
  // The slot is known to exist here, because bannerNetwork() returns null for an index outside the
  // plan.
  const Scene& scene = *slot(sceneIndex);
  guarded("showing banner ad network", *network,
          [&] { network->ShowBanner(scene.bannerAdSize, scene.bannerAdPosition); });
}

// The index only picks the network, and there is one adapter for each: slots that share a network
// share its banner. stopShowingAds is not tested, since HideAllAds() sets it before it calls this.
void VantrelAds::HideBanner(int sceneIndex) {
  trace("ad", "HideBanner", std::to_string(sceneIndex));
  if (auto* network = bannerNetwork(sceneIndex, "Hiding banner")) network->HideBanner();
}

void VantrelAds::DestroyBanner(int sceneIndex) {
  trace("ad", "DestroyBanner", std::to_string(sceneIndex));
  if (auto* network = bannerNetwork(sceneIndex, "Destroying banner")) network->DestroyBanner();
}

void VantrelAds::HideAllAds() {
  trace("ad", "HideAllAds");
  configuration.stopShowingAds = true;
  for (int index = 0; index < std::ssize(configuration.scenes); ++index) {
    // Slots without a banner are passed over, as HideBanner() would log each of them as not found.
    if (configuration.scenes[index].bannerAd != BannerAdNetwork::None) HideBanner(index);
  }
  // start() looks for this 1 in later runs and sets stopShowingAds again.
  preferences().setInt(kRemoveAdsKey, 1);
}

// Goes through all adapters, not just those that a sequence lists for this format, and asks only
// the ones with nothing loaded. If Admob is ready and Unity is not, only Unity gets a request.
void VantrelAds::loadMissing(const Format& format) {
  for (const Adapter& adapter : adNetworks) {
    AdNetworkBase& network = *adapter.network;
    if ((network.*format.isLoaded)()) continue;
    log(fmt::format("Loading {} Network: {}", format.nameInLoads, network.className()));
    guarded(fmt::format("loading {} ad network", format.nameInErrors), network,
            [&] { (network.*format.load)(); });
  }
}

// Interstitial and rewarded sequences have member types of their own, which networkOf() maps to
// AdNetwork. The whole sequence and the fail-over are asked, whatever the show mechanism and
// whoever's turn it is, and nothing is logged for a network that is missing or not ready.
template <class Network>
bool VantrelAds::anyLoaded(const Format& format, const std::vector<Network>& sequence,
                           Network failOver) const {
  const auto loaded = [&](Network member) {
    AdNetworkBase* network = FindAdnetworkFromNetworksList(networkOf(member));
    return network && (network->*format.isLoaded)();
  };
  return std::ranges::any_of(sequence, loaded) || loaded(failOver);
}

// Picks a loaded network from the sequence, or else the fail-over, and shows its ad.
template <class Network>
void VantrelAds::serve(const Format& format, int sceneIndex, const std::vector<Network>& sequence,
                       Network failOver, int& roundRobinIndex,
                       const std::function<void(AdNetworkBase&)>& show) {
  const auto showOn = [&](AdNetworkBase& network, std::string_view action) {
    logSuccess(fmt::format("{} {}", action, format.name), network, sceneIndex);
    guarded(fmt::format("showing {} ad network", format.nameInErrors), network,
            [&] { show(network); });
  };
  // Tries one member and logs why it was passed over. True means that the show was attempted, not
  // that an advertisement appeared, and it ends the search.
  const auto served = [&](Network member) {
    AdNetworkBase* network = FindAdnetworkFromNetworksList(networkOf(member));
    if (!network) {
      logNotFound(format.name, memberName(member), sceneIndex);
      return false;
    }
    if (!(network->*format.isLoaded)()) {
      logNotLoaded(format.name, *network, sceneIndex);
      return false;
    }
    showOn(*network, "Showing");
    return true;
  };

  // Priority starts from the front at each request, so a later member is reached only when those
  // before it are missing or not loaded.
  if (configuration.adShowMechanism == AdShowMechanism::Priority) {
    for (Network member : sequence) {
      if (served(member)) return;
    }
  } else if (configuration.adShowMechanism == AdShowMechanism::RoundRobin && !sequence.empty()) {
    // Another slot's longer sequence may have left the position beyond this one.
    const int length = static_cast<int>(sequence.size());
    // If a slot with five members left the position at 4 and this one has three, the turn is 4 % 3
    // = 1 and the next position is 2.
    const int turn = roundRobinIndex % length;
    // Moved on before the member is tried, so a network that is not ready loses its turn instead
    // of holding up the rotation.
    roundRobinIndex = (turn + 1) % length;
    if (served(sequence[turn])) return;
  }

  // Also reached with an empty sequence. A fail-over that is missing or not loaded is passed over
  // without a log line, and the request ends with nothing shown.
  AdNetworkBase* lastResort = FindAdnetworkFromNetworksList(networkOf(failOver));
  if (lastResort && (lastResort->*format.isLoaded)()) showOn(*lastResort, "Showing failover");
}

void VantrelAds::LoadInterstitial() {
  trace("ad", "LoadInterstitial");
  loadMissing(Format::kInterstitial);
}

void VantrelAds::ShowInterstitial(int sceneIndex) {
  trace("ad", "ShowInterstitial", std::to_string(sceneIndex));
  if (configuration.stopShowingAds) return;
  const Scene* scene = slot(sceneIndex);
  if (!scene) return;
  // The position is passed by reference: serve() advances the member itself, for all slots.
  serve(Format::kInterstitial, sceneIndex, scene->interstitialAdSequence,
        scene->failOverInterstitialAd, roundRobinInterstitialAdIndex,
        &AdNetworkBase::ShowInterstitial);
}

// Unlike loading and showing, the query leaves no trace entry. An index outside the plan is logged
// and answers false.
bool VantrelAds::IsInterstitialLoaded(int sceneIndex) {
  const Scene* scene = slot(sceneIndex);
  return scene && anyLoaded(Format::kInterstitial, scene->interstitialAdSequence,
                            scene->failOverInterstitialAd);
}

void VantrelAds::LoadRewardedVideo() {
  trace("ad", "LoadRewardedVideo");
  loadMissing(Format::kRewarded);
}

void VantrelAds::ShowRewardedVideo(int sceneIndex, const RewardCallback& onRewarded) {
  trace("ad", "ShowRewardedVideo", std::to_string(sceneIndex));
  // There is no test of stopShowingAds here, in contrast to ShowInterstitial().
  const Scene* scene = slot(sceneIndex);
  if (!scene) return;
  // Runs only for the network that serve() has picked, and before serve() returns, so capturing
  // the caller's callback by reference is enough.
  const auto show = [&](AdNetworkBase& network) {
    // A callback of the request's own takes the place of the listeners in OnRewardedVideoComplete;
    // they are not called as well.
    if (onRewarded) return network.ShowRewardedVideo(onRewarded);
    // A copy: whoever subscribes from now on is not rewarded for this video.
    network.OnRewarded = [listeners = OnRewardedVideoComplete] {
      for (const RewardCallback& listener : listeners) listener();
    };
    // The handler has to be in place before the video starts. It is assigned rather than added, so
    // repeated shows do not reward the listeners twice.
    network.ShowRewardedVideo();
  };
  serve(Format::kRewarded, sceneIndex, scene->rewardedVideoAdSequence, scene->failOverRewardedAd,
        roundRobinRewardedVideoAdIndex, show);
}

bool VantrelAds::IsRewardedVideoLoaded(int sceneIndex) {
  const Scene* scene = slot(sceneIndex);
  return scene &&
         anyLoaded(Format::kRewarded, scene->rewardedVideoAdSequence, scene->failOverRewardedAd);
}

}  // namespace tv::VantrelStudio
