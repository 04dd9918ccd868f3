// The facade's start-up: the configuration, then one adapter for each network that it names.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "ads/ad_log.h"
#include "ads/adapters/admob_ads_controller.h"
#include "ads/adapters/applovin_ads_controller.h"
#include "ads/adapters/audience_network_controller.h"
#include "ads/adapters/unity_ads_controller.h"
#include "ads/plan_json.h"
#include "ads/services.h"
#include "ads/vantrel_ads.h"
#include "engine/engine.h"
#include "engine/json_reading.h"

namespace tv::VantrelStudio {
namespace {

// A network without an adapter, like `Chartboost`, gets none. There is no default, so that a new
// network does not build until it is given one or none.
std::unique_ptr<AdNetworkBase> makeAdapter(AdNetwork network, const AdServices& sdks) {
  switch (network) {
    case AdNetwork::Admob:
      return std::make_unique<AdmobAdsController>(sdks.admob);
    case AdNetwork::Unity:
      return std::make_unique<UnityAdsController>(sdks.unity);
    case AdNetwork::Applovin:
      return std::make_unique<ApplovinAdsController>(sdks.applovin);
    case AdNetwork::Facebook:
      return std::make_unique<AudienceNetworkController>(sdks.facebook);
    case AdNetwork::None:
    case AdNetwork::Chartboost:
      break;
  }
  return nullptr;
}

}  // namespace

void VantrelAds::configure(Fields& fields) {
  const std::string key = fields.text("settings");
  // The key also finds the link base: a key of "ads" reads the setting "ads/link_base".
  server = {engine().service<AdServices>()->http, setting(key + "/link_base")};
  try {
    configuration = readDesignerValues(engine().assets.settings().at(key));
  } catch (const ConfigurationError& error) {
    fields.fail(fmt::format("the setting \"{}\" is wrong: {}", key, error.what()));
  }
}

void VantrelAds::start() {
  // With this set in the designers' values no adapter is made, so rewarded videos are not served
  // either.
  if (configuration.stopShowingAds) return;
  // The order matters: the server's document can replace the configuration, its scenes decide
  // which adapters are made, and ids and settings have to be in the adapters before Init() runs.
  LoadIdsFromServer();
  CacheAllAdNetworks();
  AssignIdsToEachNetwork();
  ApplySettingsToEachNetwork();
  InitializeAdNetworks();
  // Read after the server's document, since that assigns a new configuration. The adapters are
  // made all the same, because rewarded videos are served even when HideAllAds() has turned the
  // rest off.
  if (preferences().getInt(kRemoveAdsKey) == 1) configuration.stopShowingAds = true;
}

// The document is applied whole or not at all, and the start-up goes on either way. Reading it
// counts towards the time that the start-up waits for the server.
void VantrelAds::LoadIdsFromServer() {
  const auto deadline =
      std::chrono::steady_clock::now() + ServerCommunicator::SERVER_REQUEST_TIME_OUT;
  const std::string text =
      server.GetNetworkIdsJson(configuration.bundleIdentifier, memberName(configuration.platform));
  // Without an answer the designers' values stay in force.
  if (text.empty()) return;
  try {
    nlohmann::json document;
    try {
      document = readServerAnswer(text, deadline);
    } catch (const ConfigurationError&) {
      log(unparsable(text));
      // Passed on unchanged to the outer handlers, which log the reason in a line of its own.
      throw;
    }
    log(loggable(document));
    // Assigned only once the whole document has been read, so a throw leaves the old configuration
    // in place.
    configuration = withReadDocument(configuration, document);
  } catch (const JsonTooSlow&) {
    logWarning(ServerCommunicator::kTimeOutLine);
  } catch (const ConfigurationError& error) {
    logError(fmt::format("ERROR: Couldn't apply the json: {}", error.what()));
  }
}

// The order of first mention becomes the order of initialising and loading. If one scene names
// Admob and Unity and the next Admob and Facebook, the list is Admob, Unity, Facebook.
void VantrelAds::CacheAllAdNetworks() {
  log("Trying to caching ad networks");
  for (const Scene& scene : configuration.scenes) {
    CacheAdNetwork(networkOf(scene.bannerAd));
    for (auto member : scene.interstitialAdSequence) CacheAdNetwork(networkOf(member));
    CacheAdNetwork(networkOf(scene.failOverInterstitialAd));
    for (auto member : scene.rewardedVideoAdSequence) CacheAdNetwork(networkOf(member));
    CacheAdNetwork(networkOf(scene.failOverRewardedAd));
  }
}

void VantrelAds::CacheAdNetwork(AdNetwork network) {
  // Keeps one adapter for each network, however many scenes name it.
  if (FindAdnetworkFromNetworksList(network)) return;
  // A network without an adapter stays out of the list, and later look-ups for it return null.
  if (auto adapter = makeAdapter(network, *engine().service<AdServices>())) {
    adNetworks.push_back({network, std::move(adapter)});
  }
}

void VantrelAds::AssignIdsToEachNetwork() {
  for (const Adapter& adapter : adNetworks) {
    adapter.network->assignIds(configuration.adIds, configuration.useTestAds);
  }
}

// The values are copied into the adapters; a later change to configuration.settings does not reach
// them.
void VantrelAds::ApplySettingsToEachNetwork() {
  const Settings& settings = configuration.settings;
  for (const Adapter& adapter : adNetworks) {
    adapter.network->recheckAfterLoadFailed = settings.retryAfterFailingToLoadAd;
    adapter.network->maxRecheckCount = settings.maxRetryCount;
    adapter.network->recheckInterval = settings.retryInterval;
  }
}

Sequence VantrelAds::InitializeAdNetworks() {
  log("Initializing Start... ");
  // The loop is suspended at each wait while it holds its place in adNetworks, so nothing may be
  // added to or removed from the list until it ends.
  for (const Adapter& adapter : adNetworks) {
    AdNetworkBase& network = *adapter.network;
    log(fmt::format("Initializing Network: {}", network.className()));
    guarded("initializing ad", network, [&network] { network.Init(); });
    co_await wait(1);
  }
}

std::string VantrelAds::GenerateAppDataJson() const { return writeConfiguration(configuration); }

// Works from the live configuration, not from the designers' values as they were first read.
std::string VantrelAds::SyncApp() const { return server.SyncAppWithServer(GenerateAppDataJson()); }

}  // namespace tv::VantrelStudio
