/*
 * Supplies the names behind the plan's enumerations and maps each format's network member to the
 * common AdNetwork. The network tables are generated from TV_AD_NETWORKS, while the other lists
 * are written by hand in the order of their enumerations. isMember and memberName rely on these
 * tables for their range and text.
 */
#include "ads/plan.h"

namespace tv::VantrelStudio {
namespace {

using Names = std::string_view[];

#define TV_AD_NAME(network) #network,
// Expands to nothing, which leaves the rows without banners out of the banner tables.
#define TV_AD_SKIP(network)
#define TV_AD_NETWORK(network) AdNetwork::network,
constexpr Names kNetworks = {TV_AD_NETWORKS(TV_AD_NAME, TV_AD_NAME)};
constexpr Names kBannerNetworks = {TV_AD_NETWORKS(TV_AD_SKIP, TV_AD_NAME)};
// Holds None, Admob, Applovin, Facebook: banner number 2 is Applovin, which is number 4 in
// AdNetwork.
constexpr AdNetwork kBannerNetworkOf[] = {TV_AD_NETWORKS(TV_AD_SKIP, TV_AD_NETWORK)};
#undef TV_AD_NAME
#undef TV_AD_SKIP
#undef TV_AD_NETWORK

constexpr Names kPlatforms = {"Google", "Apple"};
constexpr Names kMechanisms = {"Priority", "RoundRobin"};
constexpr Names kSizes = {"StandardBanner", "LargeBanner", "SmartBanner"};
constexpr Names kPositions = {"Top", "TopLeft", "TopRight", "Bottom", "BottomLeft", "BottomRight"};
constexpr Names kSlots = {"MainMenu",     "LevelSelection", "Level1",          "Level2",
                          "Level3",       "Level4",         "L1Subscene_1",    "L1Subscene_2",
                          "L2Subscene_1", "L2Subscene_2",   "L3Subscene_1",    "L3Subscene_2",
                          "L4Subscene_1", "L4Subscene_2",   "PlayerSelection", "Gameplay",
                          "Loading",      "ExtraScene1",    "ExtraScene2",     "ExtraScene3"};

// Each of these lists names every member of its enumeration, the last one included.
template <auto last>
constexpr bool namesAll(MemberNames names) {
  // Compares counts only: BottomRight is 5, so six names are needed, but two swapped names would
  // pass.
  return names.size() == static_cast<std::size_t>(last) + 1;
}
// A member added at the end of an enumeration must also become the one named here.
static_assert(namesAll<Platform::Apple>(kPlatforms));
static_assert(namesAll<AdShowMechanism::RoundRobin>(kMechanisms));
static_assert(namesAll<BannerAdSize::SmartBanner>(kSizes));
static_assert(namesAll<BannerAdPosition::BottomRight>(kPositions));
static_assert(namesAll<SceneName::ExtraScene3>(kSlots));

}  // namespace

// The argument only selects the overload; its value is not read, so it may be out of range.
MemberNames memberNames(Platform) { return kPlatforms; }
MemberNames memberNames(AdShowMechanism) { return kMechanisms; }
MemberNames memberNames(AdNetwork) { return kNetworks; }
MemberNames memberNames(BannerAdNetwork) { return kBannerNetworks; }
MemberNames memberNames(BannerAdSize) { return kSizes; }
MemberNames memberNames(BannerAdPosition) { return kPositions; }
MemberNames memberNames(InterstitialAdNetwork) { return kNetworks; }
MemberNames memberNames(RewardedVideoAdNetwork) { return kNetworks; }
MemberNames memberNames(SceneName::Slot) { return kSlots; }

AdNetwork networkOf(BannerAdNetwork member) {
  // The check keeps the index inside the table; a negative number turns into a huge one and fails
  // it too.
  return isMember(member) ? kBannerNetworkOf[static_cast<std::size_t>(member)] : AdNetwork::None;
}

// These two enumerations are the networks themselves, member for member.
AdNetwork networkOf(InterstitialAdNetwork member) {
  // A plain cast would be wrong for the banner networks, where 2 would turn from Applovin into
  // Unity.
  return isMember(member) ? static_cast<AdNetwork>(member) : AdNetwork::None;
}

AdNetwork networkOf(RewardedVideoAdNetwork member) {
  return isMember(member) ? static_cast<AdNetwork>(member) : AdNetwork::None;
}

bool atLeft(BannerAdPosition position) {
  return position == BannerAdPosition::TopLeft || position == BannerAdPosition::BottomLeft;
}

bool atRight(BannerAdPosition position) {
  return position == BannerAdPosition::TopRight || position == BannerAdPosition::BottomRight;
}

bool atBottom(BannerAdPosition position) {
  using enum BannerAdPosition;
  // Everything else counts as top, including a number that is no member's.
  return position == Bottom || position == BottomLeft || position == BottomRight;
}

}  // namespace tv::VantrelStudio
