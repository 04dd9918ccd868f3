#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the designers and the configuration server decide about advertisements.
namespace tv::VantrelStudio {

// The server may name a member by its number, so the order of every enumeration here is fixed.
enum class Platform { Google, Apple };
enum class AdShowMechanism { Priority, RoundRobin };
enum class BannerAdSize { StandardBanner, LargeBanner, SmartBanner };
enum class BannerAdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// Every network that a plan can name, one row each, in the order of the server's numbers: its
// name, as the server, the designers' settings and the log spell it, and whether it serves
// banners. The server numbers the banner networks in the same order, counting only those. A new
// row is all that the plan needs; start_up.cpp then asks for its adapter, and plan_json.cpp may
// list its ids.
#define TV_AD_NETWORKS(ROW, ROW_WITH_BANNERS) \
  ROW_WITH_BANNERS(None)                      \
  ROW_WITH_BANNERS(Admob)                     \
  ROW(Unity)                                  \
  ROW(Chartboost)                             \
  ROW_WITH_BANNERS(Applovin)                  \
  ROW_WITH_BANNERS(Facebook)

#define TV_AD_MEMBER(network) network,
#define TV_AD_SKIP(network)
// A network, whatever it is asked for.
enum class AdNetwork { TV_AD_NETWORKS(TV_AD_MEMBER, TV_AD_MEMBER) };
enum class BannerAdNetwork { TV_AD_NETWORKS(TV_AD_SKIP, TV_AD_MEMBER) };
enum class InterstitialAdNetwork { TV_AD_NETWORKS(TV_AD_MEMBER, TV_AD_MEMBER) };
enum class RewardedVideoAdNetwork { TV_AD_NETWORKS(TV_AD_MEMBER, TV_AD_MEMBER) };
#undef TV_AD_MEMBER
#undef TV_AD_SKIP

// The slots of the plan. `SceneName::Level1` is a plain number, as the facade's calls take it.
struct SceneName {
  enum Slot : int {
    MainMenu,
    LevelSelection,
    Level1,
    Level2,
    Level3,
    Level4,
    L1Subscene_1,
    L1Subscene_2,
    L2Subscene_1,
    L2Subscene_2,
    L3Subscene_1,
    L3Subscene_2,
    L4Subscene_1,
    L4Subscene_2,
    PlayerSelection,
    Gameplay,
    Loading,
    ExtraScene1,
    ExtraScene2,
    ExtraScene3,
  };
};

// The names of the members of the argument's enumeration, by value.
using MemberNames = std::span<const std::string_view>;
MemberNames memberNames(Platform);
MemberNames memberNames(AdShowMechanism);
MemberNames memberNames(AdNetwork);
MemberNames memberNames(BannerAdNetwork);
MemberNames memberNames(BannerAdSize);
MemberNames memberNames(BannerAdPosition);
MemberNames memberNames(InterstitialAdNetwork);
MemberNames memberNames(RewardedVideoAdNetwork);
MemberNames memberNames(SceneName::Slot);

template <class Enum>
bool isMember(Enum value) {
  return static_cast<std::size_t>(value) < memberNames(value).size();
}

// A value that is no member's prints as its number.
template <class Enum>
std::string memberName(Enum value) {
  const int number = static_cast<int>(value);
  return isMember(value) ? std::string(memberNames(value)[number]) : std::to_string(number);
}

// The network that a plan's member names; `None` for a number that is no member's.
AdNetwork networkOf(BannerAdNetwork member);
AdNetwork networkOf(InterstitialAdNetwork member);
AdNetwork networkOf(RewardedVideoAdNetwork member);

// A position that is none of these, like one that is no member, means the top centre.
bool atLeft(BannerAdPosition position);
bool atRight(BannerAdPosition position);
bool atBottom(BannerAdPosition position);

// One slot of the plan.
struct Scene {
  SceneName::Slot name{};  // for the reader only: the position in the plan decides the slot
  BannerAdNetwork bannerAd{};
  BannerAdSize bannerAdSize{};
  BannerAdPosition bannerAdPosition{};
  std::vector<InterstitialAdNetwork> interstitialAdSequence;
  InterstitialAdNetwork failOverInterstitialAd{};
  std::vector<RewardedVideoAdNetwork> rewardedVideoAdSequence;
  RewardedVideoAdNetwork failOverRewardedAd{};

  bool operator==(const Scene&) const = default;
};

struct AdIds {
  std::string admobPublisherId;
  std::string admobAppId;
  std::string admobBannerId;
  std::string admobInterstitialId;
  std::string admobRewardedVideoId;
  std::string unityAdsGameId;
  std::string unityAdsInterstitialPlacementId;
  std::string unityAdsRewardedPlacementId;
  std::string chartboostAppId;
  std::string chartboostAppSignature;
  std::string applovinSdkKey;
  std::string facebookAppId;
  std::string facebookBannerId;
  std::string facebookInterstitialId;
  std::string facebookRewardedVideoId;

  bool operator==(const AdIds&) const = default;
};

// Decides which failed loads the adapters count. No load is retried.
struct Settings {
  bool retryAfterFailingToLoadAd = false;
  int maxRetryCount = 0;
  float retryInterval = 0;  // seconds

  bool operator==(const Settings&) const = default;
};

// The facade's designer-set fields, in one value so that they can be replaced all at once.
struct AdConfiguration {
  std::string appName;
  std::string bundleIdentifier;
  std::string appleId;
  Platform platform{};
  AdShowMechanism adShowMechanism{};
  bool stopShowingAds = false;
  bool useTestAds = true;
  std::vector<Scene> scenes;
  Settings settings;
  AdIds adIds;

  bool operator==(const AdConfiguration&) const = default;
};

}  // namespace tv::VantrelStudio
