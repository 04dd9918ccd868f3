#include "ads/plan_json.h"

#include <gtest/gtest.h>

namespace tv::VantrelStudio {
namespace {

TEST(AdPlan, EnumerationsAreReadByNameInAnyCaseOrByNumber) {
  using enum InterstitialAdNetwork;
  const AdConfiguration read = withServerDocument({}, R"({"scenes": [{"interstitial_sequence":
      ["Unity", "chartboost", "NONE", "4", 5, 77, "xyz", null, true, -2, 2.5, 99999999999, [], ""]}]})");
  const auto& sequence = read.scenes.at(0).interstitialAdSequence;
  EXPECT_EQ(sequence,
            (std::vector{Unity, Chartboost, None, Applovin, Facebook, InterstitialAdNetwork{77},
                         Admob, Admob, Admob, Admob, Admob, Admob, Admob, Admob}));
  EXPECT_EQ(memberName(sequence.at(5)), "77");
}

TEST(AdPlan, TopLevelKeysOverrideOnlyWhenPresent) {
  using enum AdShowMechanism;
  const struct {
    const char* document;
    bool hidden;
    AdShowMechanism mechanism;
  } cases[] = {
      {R"({"hide_ads": null, "ad_show_mechanism": null})", false, RoundRobin},
      {R"({"hide_ads": 0, "ad_show_mechanism": "Random"})", false, Priority},
      {R"({"hide_ads": "2", "ad_show_mechanism": "priority"})", true, Priority},
      {R"({"hide_ads": -1, "ad_show_mechanism": "1"})", true, RoundRobin},
      {R"({"HIDE_ADS": 1})", false, RoundRobin},
      {R"([{"hide_ads": 1}])", false, RoundRobin},
      {R"("hide_ads")", false, RoundRobin},
  };
  for (const auto& c : cases) {
    const AdConfiguration read = withServerDocument({.adShowMechanism = RoundRobin}, c.document);
    EXPECT_EQ(read.stopShowingAds, c.hidden) << c.document;
    EXPECT_EQ(read.adShowMechanism, c.mechanism) << c.document;
  }
}

TEST(AdPlan, ScenesReplaceTheWholePlanWithDefaultsForAbsentKeys) {
  const AdConfiguration read = withServerDocument({.scenes = std::vector<Scene>(14)},
                                                  R"({"scenes": [{}, {"banner_ad": "none"}]})");
  Scene first{.bannerAd = BannerAdNetwork::Admob,
              .failOverInterstitialAd = InterstitialAdNetwork::Admob,
              .failOverRewardedAd = RewardedVideoAdNetwork::Admob};
  Scene second = first;
  second.bannerAd = BannerAdNetwork::None;
  EXPECT_EQ(read.scenes, (std::vector{first, second}));
}

TEST(AdPlan, ANetworkThatIsPresentReplacesAllItsIdsAndNoOthers) {
  const AdIds before{.admobPublisherId = "p",
                     .admobAppId = "a",
                     .admobBannerId = "b",
                     .unityAdsGameId = "u",
                     .facebookAppId = "f"};
  EXPECT_EQ(withServerDocument({.adIds = before}, R"({"ids": {"Admob": {"app_id": 1234567890123456},
                                 "unity": {}, "Facebook": null}})")
                .adIds,
            (AdIds{.admobPublisherId = "p",
                   .admobAppId = "1234567890123456",
                   .unityAdsGameId = "u",
                   .facebookAppId = "f"}));
  EXPECT_EQ(withServerDocument({.adIds = before}, R"({"ids": []})").adIds, before);
}

TEST(AdPlan, SecretsAreMaskedHoweverTheyAreWritten) {
  for (const char* body :
       {R"({"ids": {"Applovin": {"sdk_key": "SECRET"}}})", R"([{"app_signature": ["SECRET"]}])",
        R"({"sdk\u005fkey": "SECRET"})", R"({"ids": {"sdk_key": "SECRET"}, "ids": 1})",
        R"({"data": "{\"sdk_key\": \"SECRET\"}"})", R"({"sdk_key": "SECRET)"}) {
    EXPECT_EQ(loggableBody(body).find("SECRET"), std::string::npos) << body;
  }
  EXPECT_EQ(loggableBody(R"({"app_id": "A", "sdk_key": "K"})"),
            R"({"app_id":"A","sdk_key":"***"})");
  EXPECT_EQ(loggableBody("<html>"), "(6 bytes that do not parse as JSON)");
}

}  // namespace
}  // namespace tv::VantrelStudio
