#include "ads/plan.h"

namespace tv::VantrelStudio {
namespace {

using Names = std::string_view[];

constexpr Names kPlatforms = {"Google", "Apple"};
constexpr Names kMechanisms = {"Priority", "RoundRobin"};
constexpr Names kBannerNetworks = {"None", "Admob", "Applovin", "Facebook"};
constexpr Names kSizes = {"StandardBanner", "LargeBanner", "SmartBanner"};
constexpr Names kPositions = {"Top", "TopLeft", "TopRight", "Bottom", "BottomLeft", "BottomRight"};
constexpr Names kNetworks = {"None", "Admob", "Unity", "Chartboost", "Applovin", "Facebook"};
constexpr Names kSlots = {"MainMenu",     "LevelSelection", "Level1",          "Level2",
                          "Level3",       "Level4",         "L1Subscene_1",    "L1Subscene_2",
                          "L2Subscene_1", "L2Subscene_2",   "L3Subscene_1",    "L3Subscene_2",
                          "L4Subscene_1", "L4Subscene_2",   "PlayerSelection", "Gameplay",
                          "Loading",      "ExtraScene1",    "ExtraScene2",     "ExtraScene3"};

}  // namespace

MemberNames memberNames(Platform) { return kPlatforms; }
MemberNames memberNames(AdShowMechanism) { return kMechanisms; }
MemberNames memberNames(BannerAdNetwork) { return kBannerNetworks; }
MemberNames memberNames(BannerAdSize) { return kSizes; }
MemberNames memberNames(BannerAdPosition) { return kPositions; }
MemberNames memberNames(InterstitialAdNetwork) { return kNetworks; }
MemberNames memberNames(RewardedVideoAdNetwork) { return kNetworks; }
MemberNames memberNames(SceneName::Slot) { return kSlots; }

bool atLeft(BannerAdPosition position) {
  return position == BannerAdPosition::TopLeft || position == BannerAdPosition::BottomLeft;
}

bool atRight(BannerAdPosition position) {
  return position == BannerAdPosition::TopRight || position == BannerAdPosition::BottomRight;
}

bool atBottom(BannerAdPosition position) {
  using enum BannerAdPosition;
  return position == Bottom || position == BottomLeft || position == BottomRight;
}

}  // namespace tv::VantrelStudio
