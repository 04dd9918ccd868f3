/*
 * Turns JSON into an AdConfiguration and back, and renders server JSON for the log. Text goes
 * through parse, which bounds depth and hides library messages; overridden then lays the document
 * over a configuration that it received by value. The designers' values first fill the keys that
 * only they may set, then take the same path through overridden. Logging masks its own copy of a
 * document. The kIdKeys table drives the reading, the writing and the masking of ids, so a changed
 * row affects all three.
 */
#include "ads/plan_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/json_reading.h"

namespace tv::VantrelStudio {
namespace {

using nlohmann::json;

// A plan is four levels deep. Printing and masking recurse, so depth must be bounded.
constexpr int kMaxDepth = 32;

// However a key is spelled: lower case, without separators.
constexpr std::string_view kSecretKeys[] = {"sdkkey", "appsignature"};

constexpr const char* kMask = "***";

// The ids that each network's object under "ids" holds. The log shows those that the networks'
// own log and trace lines show anyway, and masks any other value there.
struct IdKey {
  AdNetwork network;
  const char* key;
  // A pointer to member, so that one loop can read or write each id as `adIds.*field`.
  std::string AdIds::*field;
  bool shown;
};
// Network and key together pick a row: "app_id" is shown for Unity but masked for Admob.
constexpr IdKey kIdKeys[] = {
    {AdNetwork::Admob, "app_id", &AdIds::admobAppId, false},
    {AdNetwork::Admob, "ad_unit_banner", &AdIds::admobBannerId, true},
    {AdNetwork::Admob, "ad_unit_interstitial", &AdIds::admobInterstitialId, true},
    {AdNetwork::Admob, "ad_unit_rewarded", &AdIds::admobRewardedVideoId, true},
    {AdNetwork::Unity, "app_id", &AdIds::unityAdsGameId, true},
    {AdNetwork::Unity, "ad_unit_interstitial", &AdIds::unityAdsInterstitialPlacementId, true},
    {AdNetwork::Unity, "ad_unit_rewarded", &AdIds::unityAdsRewardedPlacementId, true},
    {AdNetwork::Applovin, "sdk_key", &AdIds::applovinSdkKey, false},
    {AdNetwork::Facebook, "app_id", &AdIds::facebookAppId, false},
    {AdNetwork::Facebook, "ad_unit_banner", &AdIds::facebookBannerId, true},
    {AdNetwork::Facebook, "ad_unit_interstitial", &AdIds::facebookInterstitialId, true},
    {AdNetwork::Facebook, "ad_unit_rewarded", &AdIds::facebookRewardedVideoId, true},
    {AdNetwork::Chartboost, "app_id", &AdIds::chartboostAppId, false},
    {AdNetwork::Chartboost, "app_signature", &AdIds::chartboostAppSignature, false},
};

// The library's own messages quote the text around the fault, so they are not passed on.
json parse(std::string_view text, std::optional<std::chrono::steady_clock::time_point> deadline) {
  try {
    return parseJson(text, {.depth = kMaxDepth, .deadline = deadline});
  } catch (const JsonTooSlow&) {
    // Passed on unchanged, so that a caller can tell a missed deadline from a bad document.
    throw;
  } catch (const JsonTooDeep&) {
    throw ConfigurationError("the JSON is nested too deeply");
  } catch (const JsonError& error) {
    // Byte 0 means a fault without a position, reported as a number out of range. Other faults
    // give their position alone.
    if (error.byte == 0) throw ConfigurationError("a number is too large");
    throw ConfigurationError(fmt::format("malformed JSON at byte {}", error.byte));
  }
}

// Null for an absent key, and for every key of what is not an object.
const json& member(const json& object, const char* key) {
  // Static, because a reference to it is returned. A found value is also returned by reference, so
  // it lives only as long as `object`.
  static const json kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

void require(bool holds, std::string_view what, std::string_view kind) {
  if (!holds) throw ConfigurationError(fmt::format("\"{}\" must be {}", what, kind));
}

const json& arrayMember(const json& object, const char* key) {
  const json& value = member(object, key);
  // Null passes, and iterates as an empty range, so an absent sequence reads as an empty one.
  require(value.is_null() || value.is_array(), key, "an array");
  return value;
}

// PHP writes an empty object as [].
const json& objectMember(const json& object, const char* key) {
  const json& value = member(object, key);
  // empty() is true for null and [], but false for every string and number, so "" and 0 are
  // refused.
  require(value.is_object() || value.empty(), key, "an object");
  return value;
}

// Lets a number and its quoted form read alike: 3 and "3" both give the text 3. Other values give
// their JSON text, such as true.
std::string textOf(const json& value) {
  if (value.is_null()) return "";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<int> integer(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be the number: "12" gives 12, while "", "12px", "3.0" and a value too
  // large for int give nullopt.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

// By name in any case, or by number, even one that is no member's.
template <class Enum>
Enum readEnum(const json& value, Enum fallback) {
  const std::string text = textOf(value);
  // Takes unsigned char because std::tolower is undefined for negative values, which a plain char
  // may hold.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const MemberNames names = memberNames(fallback);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The index becomes the enum's value, so memberNames must list the members from 0 upwards
    // without gaps.
    if (std::ranges::equal(names[i], text, {}, lower, lower)) return static_cast<Enum>(i);
  }
  const std::optional<int> number = integer(text);
  // A parsed number means that the text is not empty, so front() is valid. "2" gives the member
  // with value 2; "-1", an unknown name and an absent key give the fallback.
  return number && text.front() != '-' ? static_cast<Enum>(*number) : fallback;
}

template <class Network>
std::vector<Network> readSequence(const json& scene, const char* key) {
  std::vector<Network> sequence;
  // An unknown name becomes Admob instead of being dropped, so the sequence keeps its length and
  // order.
  for (const json& name : arrayMember(scene, key))
    sequence.push_back(readEnum(name, Network::Admob));
  return sequence;
}

// A key that the scene lacks takes the default given here, not the value from the scene that is
// being replaced.
Scene readScene(const json& scene) {
  require(scene.is_object(), "scenes", "an array of objects");
  return {
      readEnum(member(scene, "name"), SceneName::MainMenu),
      readEnum(member(scene, "banner_ad"), BannerAdNetwork::Admob),
      readEnum(member(scene, "banner_ad_size"), BannerAdSize::StandardBanner),
      readEnum(member(scene, "banner_ad_position"), BannerAdPosition::Top),
      readSequence<InterstitialAdNetwork>(scene, "interstitial_sequence"),
      readEnum(member(scene, "failover_interstitial"), InterstitialAdNetwork::Admob),
      readSequence<RewardedVideoAdNetwork>(scene, "rewarded_sequence"),
      readEnum(member(scene, "failover_rewarded"), RewardedVideoAdNetwork::Admob),
  };
}

// An absent or null top-level key leaves its setting as it was. A throw halfway cannot leave the
// caller's configuration half changed if the caller passed a copy.
AdConfiguration overridden(AdConfiguration configuration, const json& document) {
  if (const json& hide = member(document, "hide_ads"); !hide.is_null()) {
    const std::optional<int> number = integer(textOf(hide));
    // Stricter than the enums, which fall back: 0 or "0" shows ads, any other integer hides them,
    // and true is refused because its text is no integer.
    require(number.has_value(), "hide_ads", "an integer");
    configuration.stopShowingAds = *number != 0;
  }
  if (const json& mechanism = member(document, "ad_show_mechanism"); !mechanism.is_null()) {
    configuration.adShowMechanism = readEnum(mechanism, AdShowMechanism::Priority);
  }
  if (const json& scenes = arrayMember(document, "scenes"); !scenes.is_null()) {
    // Scenes are replaced as a whole, never merged. An empty array therefore removes them all,
    // while an absent key keeps them.
    configuration.scenes.clear();
    for (const json& scene : scenes) configuration.scenes.push_back(readScene(scene));
  }
  for (const IdKey& id : kIdKeys) {
    // The temporary name lives until the end of this statement, which is long enough for the
    // lookup; the result refers into `document` or to the static null.
    const json& network =
        objectMember(objectMember(document, "ids"), memberName(id.network).c_str());
    // Overriding goes by network, not by id. If Unity's object holds only "app_id", its two ad
    // units become "". A network given as [] loses all its ids in the table, and an absent one
    // keeps them.
    if (!network.is_null()) configuration.adIds.*id.field = textOf(member(network, id.key));
  }
  return configuration;
}

template <class Network>
std::vector<std::string> namesOf(const std::vector<Network>& sequence) {
  std::vector<std::string> names;
  names.reserve(sequence.size());
  for (Network network : sequence) names.push_back(memberName(network));
  return names;
}

// Compares letters and digits only, so "SDK-Key" and "sdk_key" both become "sdkkey". Words run
// together as well: "sdk, keyboard" also matches, which errs towards masking.
bool mentionsSecret(std::string_view text) {
  std::string plain;
  for (const unsigned char c : text) {
    if (std::isalnum(c)) plain += static_cast<char>(std::tolower(c));
  }
  return std::ranges::any_of(kSecretKeys,
                             [&](std::string_view key) { return plain.find(key) != plain.npos; });
}

// The network's name must match exactly, as it must when ids are read. A network in another
// spelling has no row here, so its ids are masked.
bool shown(std::string_view network, std::string_view key) {
  return std::ranges::any_of(kIdKeys, [&](const IdKey& id) {
    return id.shown && memberName(id.network) == network && id.key == key;
  });
}

// Whatever the server sent under "ids", right or wrong, shows only where it is an id that the
// log shows anyway.
void maskIds(json& ids) {
  if (!ids.is_object()) {
    // Null and [] hold nothing to hide and stay visible; any other value that is not an object is
    // replaced whole.
    if (!ids.empty()) ids = kMask;
    return;
  }
  for (auto network = ids.begin(); network != ids.end(); ++network) {
    if (!network->is_object()) {
      if (!network->is_null()) *network = kMask;
      continue;
    }
    for (auto id = network->begin(); id != network->end(); ++id) {
      // Even under a shown key, an array or object is masked, since it could hold anything. Only
      // the value is replaced, so the iterators stay valid.
      if (id->is_structured() || !shown(network.key(), id.key())) *id = kMask;
    }
  }
}

void maskSecrets(json& value) {
  // An answer to the push may echo the whole document as one string.
  if (value.is_string() && mentionsSecret(value.get_ref<const std::string&>())) value = kMask;
  if (!value.is_structured()) return;
  for (auto child = value.begin(); child != value.end(); ++child) {
    // is_object() must come first, because key() throws for an array's iterator. An "ids" key is
    // treated this way at any depth.
    if (value.is_object() && child.key() == "ids") {
      maskIds(*child);
    } else if (value.is_object() && mentionsSecret(child.key())) {
      *child = kMask;
    } else {
      maskSecrets(*child);
    }
  }
}

}  // namespace

json readServerAnswer(std::string_view text, std::chrono::steady_clock::time_point deadline) {
  return parse(text, deadline);
}

AdConfiguration withReadDocument(AdConfiguration configuration, const json& document) {
  return overridden(std::move(configuration), document);
}

AdConfiguration withServerDocument(AdConfiguration configuration, std::string_view text) {
  return overridden(std::move(configuration), parse(text, std::nullopt));
}

AdConfiguration readDesignerValues(const json& values) {
  AdConfiguration configuration;
  // value() gives the default for an absent key but throws type_error for a wrong type, null
  // included: a "max_retry_count" of "3" is refused. The platform goes through readEnum and falls
  // back to Google instead.
  try {
    configuration.appName = values.value("app_name", "");
    configuration.bundleIdentifier = values.value("bundle_identifier", "");
    configuration.appleId = values.value("apple_id", "");
    configuration.platform = readEnum(member(values, "platform"), Platform::Google);
    configuration.useTestAds = values.value("use_test_ads", true);
    configuration.settings = {values.value("retry_after_failing_to_load_ad", false),
                              values.value("max_retry_count", 0),
                              values.value("retry_interval", 0.F)};
    configuration.adIds.admobPublisherId = values.value("admob_publisher_id", "");
  } catch (const json::type_error& error) {
    // The library's text for this error names the types involved, not the value, so it can be
    // passed on.
    throw ConfigurationError(error.what());
  }
  return overridden(std::move(configuration), values);
}

// Ids and keys are written in clear, so the result is not for the log.
std::string writeConfiguration(const AdConfiguration& configuration) {
  // The ordered type keeps the keys in the order written here. "hide_ads" goes out as 1 or 0
  // because overridden accepts only an integer there.
  nlohmann::ordered_json document = {
      {"app_name", configuration.appName},
      {"bundle_identifier", configuration.bundleIdentifier},
      {"apple_id", configuration.appleId},
      {"platform", memberName(configuration.platform)},
      {"use_test_ads", configuration.useTestAds},
      {"retry_after_failing_to_load_ad", configuration.settings.retryAfterFailingToLoadAd},
      {"max_retry_count", configuration.settings.maxRetryCount},
      {"retry_interval", configuration.settings.retryInterval},
      {"admob_publisher_id", configuration.adIds.admobPublisherId},
      {"hide_ads", configuration.stopShowingAds ? 1 : 0},
      {"ad_show_mechanism", memberName(configuration.adShowMechanism)},
      {"scenes", nlohmann::ordered_json::array()},
  };
  for (const Scene& scene : configuration.scenes) {
    document["scenes"].push_back({
        {"name", memberName(scene.name)},
        {"banner_ad", memberName(scene.bannerAd)},
        {"banner_ad_size", memberName(scene.bannerAdSize)},
        {"banner_ad_position", memberName(scene.bannerAdPosition)},
        {"interstitial_sequence", namesOf(scene.interstitialAdSequence)},
        {"failover_interstitial", memberName(scene.failOverInterstitialAd)},
        {"rewarded_sequence", namesOf(scene.rewardedVideoAdSequence)},
        {"failover_rewarded", memberName(scene.failOverRewardedAd)},
    });
  }
  // Empty ids are written too; "ids" and each network's object come into being at their first use.
  for (const IdKey& id : kIdKeys)
    document["ids"][memberName(id.network)][id.key] = configuration.adIds.*id.field;
  return document.dump(2);
}

std::string unparsable(std::string_view body) {
  return fmt::format("({} bytes that do not parse as JSON)", body.size());
}

// Takes a copy, because masking overwrites values that the caller may still need to read.
std::string loggable(json document) {
  maskSecrets(document);
  // Invalid UTF-8 is replaced, where the default would throw. The -1 keeps the output on one line.
  return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string loggableBody(std::string_view body) {
  if (body.empty()) return "";
  try {
    return loggable(parse(body, std::nullopt));
  } catch (const ConfigurationError&) {
    // Covers whatever parse refuses, including JSON that is well formed but nested too deeply. The
    // body itself may hold secrets, so only its size is told.
    return unparsable(body);
  }
}

}  // namespace tv::VantrelStudio
