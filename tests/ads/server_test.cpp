// The configuration client against a real server on loopback.
#include <httplib.h>
#include <openssl/x509.h>

#include <ctime>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "ads/ads_fixture.h"
#include "ads/plan_json.h"
#include "platform/curl_http_client.h"

namespace tv::VantrelStudio {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kFetch = "/api/fetch-app-data.php";
constexpr const char* kPush = "/api/push-app-data.php";
constexpr const char* kDownloadError = "ERROR: Couldn't download the json. ";
constexpr const char* kTimeOut = "========== TIME OUT FETCHING JSON ==========";

class AdServer : public AdsFixture {
 public:
  ~AdServer() override { stopServer(); }

 protected:
  AdServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    http = &curl;
    designed.bundleIdentifier = "org.example.vanity";
  }

  void listen(const std::string& scheme = "http") {
    linkBase =
        scheme + "://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1")) + "/";
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }
  void stopServer() {
    if (!thread.joinable()) return;
    release.set_value();
    server->stop();
    thread.join();
  }
  void serve(const std::string& text) {
    server->Get(kFetch,
                [text](const Request&, Response& r) { r.set_content(text, "application/json"); });
    listen();
  }
  // Promises more than it sends, though what it sends is a whole document.
  void serveCutShort(bool hang) {
    server->Get(kFetch, [this, hang](const Request&, Response& response) {
      response.set_content_provider(100, "application/json",
                                    [this, hang](auto, auto, httplib::DataSink& sink) {
                                      sink.os << R"({"hide_ads": 1})";
                                      if (hang) released.wait();
                                      return false;
                                    });
    });
    listen();
  }

  // The start-up must have gone on to its end, on the designers' values.
  void expectDesignersPlan(const testing::Matcher<std::string>& reason) {
    const Lines lines = logged();
    EXPECT_EQ(ads().configuration, designed);
    EXPECT_THAT(lines, Contains(reason));
    EXPECT_THAT(lines, Contains("Initializing Network: VantrelStudio.AdmobAdsController"));
    EXPECT_THAT(lines, Each(Not(HasSubstr("SECRET"))));
  }

  CurlHttpClient curl;
  std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
  std::thread thread;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future();
};

TEST_F(AdServer, AGoodPlanReplacesTheDesignersAndReachesTheNetworks) {
  server->Get(kFetch, [](const Request& request, Response& response) {
    EXPECT_EQ(request.target, std::string(kFetch) + "?b_id=org.example.vanity&platform=Google");
    response.body = R"({"ad_show_mechanism": "RoundRobin",
      "scenes": [{"name": "Level2", "banner_ad": "Facebook", "banner_ad_size": "SmartBanner",
        "banner_ad_position": "TopRight", "interstitial_sequence": ["Unity", "Applovin"],
        "failover_interstitial": "None", "rewarded_sequence": ["Facebook"], "failover_rewarded": "Unity"}],
      "ids": {"Admob": {"app_id": "a1", "ad_unit_banner": "a2", "ad_unit_interstitial": "a3", "ad_unit_rewarded": "a4"},
        "Unity": {"app_id": "u1", "ad_unit_interstitial": "u2", "ad_unit_rewarded": "u3"},
        "Chartboost": {"app_id": "c1", "app_signature": "SECRET1"}, "Applovin": {"sdk_key": "SECRET2"},
        "Facebook": {"app_id": "f1", "ad_unit_banner": "f2", "ad_unit_interstitial": "f3", "ad_unit_rewarded": "f4"}}})";
  });
  listen();
  start();

  AdConfiguration expected = designed;
  expected.adShowMechanism = AdShowMechanism::RoundRobin;
  expected.scenes = {{SceneName::Level2,
                      BannerAdNetwork::Facebook,
                      BannerAdSize::SmartBanner,
                      BannerAdPosition::TopRight,
                      {Inter::Unity, Inter::Applovin},
                      Inter::None,
                      {Video::Facebook},
                      Video::Unity}};
  expected.adIds = {"",   "a1",      "a2",      "a3", "a4", "u1", "u2", "u3",
                    "c1", "SECRET1", "SECRET2", "f1", "f2", "f3", "f4"};
  EXPECT_EQ(ads().configuration, expected);
  EXPECT_THAT(calls(), Contains("load interstitial f3"));
  const Lines lines = logged();
  EXPECT_THAT(lines.at(0), AllOf(HasSubstr(R"("app_id":"a1")"), Not(HasSubstr("SECRET"))));
}

TEST_F(AdServer, APartialPlanLeavesTheRestAndHiddenAdsAreStillInitialised) {
  serve(R"({"hide_ads": 1})");
  start();
  designed.stopShowingAds = true;
  expectDesignersPlan(R"({"hide_ads":1})");
}

TEST_F(AdServer, AnErrorStatusIsNoAnswer) {
  server->Get(kFetch, [](const Request&, Response& response) {
    response.status = 500;
    response.body = R"({"hide_ads": 1})";
  });
  listen();
  start();
  expectDesignersPlan(AllOf(StartsWith(kDownloadError), HasSubstr("500")));
}

TEST_F(AdServer, ARefusedConnectionIsNoAnswer) {
  listen();
  stopServer();
  start();
  expectDesignersPlan(StartsWith(kDownloadError));
}

TEST_F(AdServer, ABodyCutShortIsNoAnswer) {
  serveCutShort(false);
  start();
  expectDesignersPlan(StartsWith(kDownloadError));
}

TEST_F(AdServer, AnOversizedBodyIsNoAnswer) {
  serve(R"({"hide_ads": 1})" + std::string(2'000'000, ' '));
  start();
  expectDesignersPlan(StartsWith(kDownloadError));
}

TEST_F(AdServer, ALateAnswerIsAwaitedIdlyForFourSecondsAndItsBeginningIsNotUsed) {
  serveCutShort(true);
  const auto began = std::chrono::steady_clock::now();
  const std::clock_t worked = std::clock();
  start();
  const auto waited = std::chrono::steady_clock::now() - began;
  EXPECT_GT(waited, 3900ms);
  EXPECT_LT(waited, 6s);
  EXPECT_LT(std::clock() - worked, CLOCKS_PER_SEC);
  expectDesignersPlan(kTimeOut);
}

TEST_F(AdServer, ASelfSignedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  server->Get(kFetch, [](const Request&, Response& r) { r.body = R"({"hide_ads": 1})"; });
  listen("https");
  start();
  expectDesignersPlan(AllOf(StartsWith(kDownloadError), HasSubstr("certificate")));
}

TEST_F(AdServer, ABadDocumentChangesNothingAndTheStartUpGoesOn) {
  // Each begins well, so that applying it in part would show.
  const std::string good = R"({"ad_show_mechanism": 1, "sdk_key": "SECRET", )";
  const std::string documents[] = {
      good,
      good + R"("ids": {"Applovin": {"sdk_key": "SECRET)",
      good + R"("scenes": []} trailing)",
      good + "\"x\": \"\xff\xfe\"}",
      good + R"("hide_ads": true})",
      good + R"("hide_ads": "yes"})",
      good + R"("hide_ads": 1.5})",
      good + R"("hide_ads": 99999999999999999999999})",
      good + R"("hide_ads": 1e999})",
      good + R"("scenes": {"name": "MainMenu"}})",
      good + R"("scenes": [{}, 7]})",
      good + R"("scenes": [{}, null]})",
      good + R"("scenes": [{}, {"interstitial_sequence": "Admob"}]})",
      good + R"("scenes": [{}, {"rewarded_sequence": {}}]})",
      good + R"("scenes": [], "ids": "none"})",
      good + R"("scenes": [], "ids": {"Admob": {}, "Unity": 3}})",
      good + R"("hide_ads": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
      good + R"("x": )" + std::string(400'000, '['),
  };
  std::atomic<std::size_t> served = 0;
  server->Get(kFetch, [&](const Request&, Response& r) {
    r.body = documents[served++ % std::size(documents)];
  });
  listen();
  for (const std::string& document : documents) {
    SCOPED_TRACE(document.substr(0, 120));
    start();
    expectDesignersPlan(StartsWith("ERROR: Couldn't apply the json: "));
  }

  preferences().setInt("REMOVE_ADS", 1);
  start();
  EXPECT_TRUE(ads().configuration.stopShowingAds);
}

TEST_F(AdServer, ThePushIsOneFormFieldThatDecodesToThePlan) {
  designed.appName = "Tidy & Shiny + 100% = é";
  designed.platform = Platform::Apple;
  designed.useTestAds = false;
  designed.settings = {true, 2, 1.5F};
  designed.adIds.applovinSdkKey = "SECRET";
  designed.scenes.push_back(
      {.bannerAd = BannerAdNetwork{9}, .rewardedVideoAdSequence = {Video::Unity}});
  std::atomic<int> status = 200;
  server->Post(kPush, [&](const Request& request, Response& response) {
    EXPECT_EQ(request.params.size(), 1U);
    response.status = status;
    response.body = request.get_param_value("data");
  });
  listen();
  start();
  logged();

  EXPECT_EQ(readDesignerValues(nlohmann::json::parse(ads().SyncApp())), designed);
  EXPECT_THAT(logged(), testing::ElementsAre(
                            AllOf(HasSubstr(R"("platform":"Apple")"), Not(HasSubstr("SECRET")))));

  status = 403;
  EXPECT_THROW(ads().SyncApp(), std::runtime_error);
}

}  // namespace
}  // namespace tv::VantrelStudio
