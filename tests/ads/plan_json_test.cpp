/*
 * Checks how a server's JSON document is laid over an existing plan, how it is made fit for the
 * log, and how long reading it may take. withServerDocument takes a configuration and a text and
 * returns the merged configuration, so each case compares a whole result with no engine running.
 * loggableBody works on the raw text on its own, and has to cope with bodies that the plan reader
 * would refuse. readServerAnswer parses against a deadline that its caller sets.
 */
#include "ads/plan_json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/json_reading.h"

namespace tv::VantrelStudio {
namespace {

// The first six entries are read as names or numbers, and 77 is kept although no member has it.
// The remaining eight, among them a negative, a fraction and a number too large for an int, each
// become Admob. A bad entry keeps its place, so the sequence still has fourteen members.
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

// The server may name a network by its number, and banners count only the networks that serve
// them. A number that is no banner network's stands for itself, and no network serves it.
TEST(AdPlan, EveryNetworkIsReadAsTheServerNamesAndNumbersIt) {
  // The banner enumeration leaves out Unity and Chartboost and closes the gap, so Applovin is 4 in
  // general but 2 as a banner, and Facebook is 5 but 3.
  const struct {
    AdNetwork network;
    std::string name;
    int number;
    std::optional<int> asBanner;
  } kNetworks[] = {
      {AdNetwork::None, "None", 0, 0},         {AdNetwork::Admob, "Admob", 1, 1},
      {AdNetwork::Unity, "Unity", 2, {}},      {AdNetwork::Chartboost, "Chartboost", 3, {}},
      {AdNetwork::Applovin, "Applovin", 4, 2}, {AdNetwork::Facebook, "Facebook", 5, 3},
  };
  // A network added to the enumeration without a row in this table fails here.
  ASSERT_EQ(memberNames(AdNetwork{}).size(), std::size(kNetworks));
  // One document carries the spelling under two keys, so a single read covers both a lone value
  // and a member of a sequence. Doubled braces are fmt's escape for a literal brace.
  const auto scene = [](std::string_view key, const std::string& spelling) {
    return withServerDocument(
               {}, fmt::format(R"({{"scenes": [{{"{}": "{}", "rewarded_sequence": ["{}"]}}]}})",
                               key, spelling, spelling))
        .scenes.at(0);
  };
  for (const auto& row : kNetworks) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(memberName(row.network), row.name);
    for (const std::string& spelling : {row.name, std::to_string(row.number)}) {
      const Scene read = scene("failover_interstitial", spelling);
      EXPECT_EQ(networkOf(read.failOverInterstitialAd), row.network);
      EXPECT_EQ(memberName(read.failOverInterstitialAd), row.name);
      EXPECT_EQ(networkOf(read.rewardedVideoAdSequence.at(0)), row.network);
    }
    const MemberNames banners = memberNames(BannerAdNetwork{});
    // This asks whether a banner number exists, not whether it is non-zero: None has the number 0
    // and still counts as a member.
    EXPECT_EQ(std::ranges::count(banners, row.name), row.asBanner ? 1 : 0);
    if (!row.asBanner) continue;
    for (const std::string& spelling : {row.name, std::to_string(*row.asBanner)}) {
      const BannerAdNetwork read = scene("banner_ad", spelling).bannerAd;
      EXPECT_EQ(networkOf(read), row.network);
      EXPECT_EQ(memberName(read), row.name);
    }
  }
  // 4 is Applovin in the general numbering, but banner numbers end at 3.
  const BannerAdNetwork unknown = scene("banner_ad", "4").bannerAd;
  EXPECT_EQ(memberName(unknown), "4");
  EXPECT_EQ(networkOf(unknown), AdNetwork::None);
}

// Null counts as absent, and an unknown mechanism such as "Random" becomes Priority. A flag may be
// a number or a numeric string, and any of the non-zero ones here hides the ads. Keys, unlike
// enumeration names, must match in case, and a document that is not an object changes nothing.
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
    // Starting from RoundRobin makes an unwanted reset to Priority visible.
    const AdConfiguration read = withServerDocument({.adShowMechanism = RoundRobin}, c.document);
    EXPECT_EQ(read.stopShowingAds, c.hidden) << c.document;
    EXPECT_EQ(read.adShowMechanism, c.mechanism) << c.document;
  }
}

// Fourteen scenes become two, so scenes are not merged by index. Absent keys get the server's
// defaults and not the old scene's values.
TEST(AdPlan, ScenesReplaceTheWholePlanWithDefaultsForAbsentKeys) {
  const AdConfiguration read = withServerDocument({.scenes = std::vector<Scene>(14)},
                                                  R"({"scenes": [{}, {"banner_ad": "none"}]})");
  // Admob is spelled out because the reader's default differs from that of an empty Scene made in
  // code, whose banner is None.
  Scene first{.bannerAd = BannerAdNetwork::Admob,
              .failOverInterstitialAd = InterstitialAdNetwork::Admob,
              .failOverRewardedAd = RewardedVideoAdNetwork::Admob};
  Scene second = first;
  second.bannerAd = BannerAdNetwork::None;
  EXPECT_EQ(read.scenes, (std::vector{first, second}));
}

// The Admob entry gives only app_id, so the old banner id is cleared, while the publisher id
// stays. A numeric id is turned into its digits. The lower-case "unity" does not match the
// network's key, and a null Facebook counts as absent, so both keep their ids.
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

// The secret sits in turn in a nested object, an array, a key written with an escape, the first of
// two duplicate keys, JSON inside a string, and a text that breaks off. Masking by plain text
// search for the key would miss the escaped one.
TEST(AdPlan, SecretsAreMaskedHoweverTheyAreWritten) {
  for (const char* body :
       {R"({"ids": {"Applovin": {"sdk_key": "SECRET"}}})", R"([{"app_signature": ["SECRET"]}])",
        R"({"sdk\u005fkey": "SECRET"})", R"({"ids": {"sdk_key": "SECRET"}, "ids": 1})",
        R"({"data": "{\"sdk_key\": \"SECRET\"}"})", R"({"sdk_key": "SECRET)"}) {
    EXPECT_EQ(loggableBody(body).find("SECRET"), std::string::npos) << body;
  }
  EXPECT_EQ(loggableBody(R"({"app_id": "A", "sdk_key": "K"})"),
            R"({"app_id":"A","sdk_key":"***"})");
  // A body that does not parse is replaced by its length, since no key in it can be relied on to
  // find what to mask.
  EXPECT_EQ(loggableBody("<html>"), "(6 bytes that do not parse as JSON)");
}

// Under "ids" only the ids that the networks' own lines print are shown; anything else that the
// server sends there, of any type or spelling, is masked.
TEST(AdPlan, UnderIdsOnlyThePrintedIdsShow) {
  // The choice depends on the network as well as the key: app_id shows for Unity but not for
  // Admob. A list is masked whole even under a printed key, while null and an empty list stay.
  // Keys come out sorted, as nlohmann's default object type stores them.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"ids": {"Applovin": "KEY"}})", R"({"ids":{"Applovin":"***"}})"},
      {R"({"ids": {"Applovin": ["KEY"]}})", R"({"ids":{"Applovin":"***"}})"},
      {R"({"ids": ["KEY"]})", R"({"ids":"***"})"},
      {R"({"ids": {"Applovin": {"SDK_KEY": "KEY", "sdkKey": "KEY"}}})",
       R"({"ids":{"Applovin":{"SDK_KEY":"***","sdkKey":"***"}}})"},
      {R"({"ids": {"Chartboost": {"appSignature": "KEY", "app_id": "KEY"}}})",
       R"({"ids":{"Chartboost":{"appSignature":"***","app_id":"***"}}})"},
      {R"({"ids": {"Admob": {"app_id": "KEY", "ad_unit_banner": "B", "ad_unit_rewarded": ["KEY"]}}})",
       R"({"ids":{"Admob":{"ad_unit_banner":"B","ad_unit_rewarded":"***","app_id":"***"}}})"},
      {R"({"ids": {"Unity": {"app_id": 17, "ad_unit_interstitial": "I"}, "Facebook": null}})",
       R"({"ids":{"Facebook":null,"Unity":{"ad_unit_interstitial":"I","app_id":17}}})"},
      {R"({"SDK-KEY": "KEY", "AppSignature": "KEY", "ids": []})",
       R"({"AppSignature":"***","SDK-KEY":"***","ids":[]})"},
  };
  for (const auto& [body, logged] : kCases) EXPECT_EQ(loggableBody(body), logged) << body;
}

// The deadline `now` has passed before reading starts, so the long array must end in JsonTooSlow.
// With a minute to spare the same text gives all its elements: 100,000 from the loop and the last
// one.
TEST(AdPlan, ReadingTheAnswerCountsTowardsTheWait) {
  std::string slow = R"({"x": [)";
  for (int i = 0; i < 100'000; ++i) slow += "1,";
  slow += "1]}";
  const auto now = std::chrono::steady_clock::now();
  EXPECT_THROW(readServerAnswer(slow, now), JsonTooSlow);
  EXPECT_EQ(readServerAnswer(slow, now + std::chrono::minutes(1)).at("x").size(), 100'001U);
  // A mebibyte of open brackets, with time to spare, must end as an ordinary configuration error
  // and not exhaust the stack.
  EXPECT_THROW(readServerAnswer(std::string(1 << 20, '['), now + std::chrono::minutes(1)),
               ConfigurationError);
}

}  // namespace
}  // namespace tv::VantrelStudio
