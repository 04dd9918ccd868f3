// The configuration client against a real server on loopback.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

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
// The log tells three failures apart: a transfer that failed, the deadline passing, and a document
// that arrived but could not be applied.
constexpr const char* kDownloadError = "ERROR: Couldn't download the json. ";
constexpr const char* kTimeOut = "========== TIME OUT FETCHING JSON ==========";

// Puts the real curl client in front of an httplib server that runs on its own thread. Handlers
// are registered before listen(), and start() comes after it, because listen() sets the address to
// ask. Handlers run on the server's threads, so the counters and statuses they share with a test
// are atomic.
class AdServer : public AdsFixture {
 public:
  // The thread has to be joined before the members go, since destroying a joinable std::thread
  // ends the process.
  ~AdServer() override { stopServer(); }

 protected:
  AdServer() {
    // Keeps curl from sending loopback requests to a proxy named in the environment; the 1
    // replaces a value already set.
    setenv("no_proxy", "127.0.0.1", 1);
    http = &curl;
    designed.bundleIdentifier = "org.example.vanity";
  }

  // Binding happens before the thread starts, so the port is known when the address is built.
  // Waiting until the server runs means that a request or a stopServer() straight afterwards finds
  // it listening.
  void listen(const std::string& scheme = "http") {
    linkBase =
        scheme + "://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1")) + "/";
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }
  // `release` is set first, because a handler that waits on it would otherwise keep the join from
  // ending. A promise can be set only once; the joinable check lets a test stop the server itself
  // and the destructor call this again.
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
    // 100 bytes are announced and 15 are sent. Returning false then breaks the transfer off, at
    // once or, with `hang`, only after stopServer() has released it.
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
    // logged() empties the record, so the lines are kept for all three checks. The configuration
    // is compared with `designed` as it stands at this moment, which lets a test adjust it after
    // start().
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
  // A shared future can be waited on by several handlers. It is initialised from `release` and so
  // has to be declared after it.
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

  // Starting from `designed` also checks that what the answer leaves out, such as the bundle
  // identifier, is kept.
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
  // The values are positional and must follow the order in which AdIds declares its members.
  expected.adIds = {"",   "a1",      "a2",      "a3", "a4", "u1", "u2", "u3",
                    "c1", "SECRET1", "SECRET2", "f1", "f2", "f3", "f4"};
  EXPECT_EQ(ads().configuration, expected);
  // f3 comes from the answer, so the network was started with the server's ids. Facebook is
  // mentioned first in the new plan and is initialised within start(), hence no time has to pass.
  EXPECT_THAT(calls(), Contains("load interstitial f3"));
  const Lines lines = logged();
  EXPECT_THAT(lines.at(0), AllOf(HasSubstr(R"("ad_unit_banner":"a2")"), Not(HasSubstr("SECRET")),
                                 Not(HasSubstr(R"("a1")"))));
}

TEST_F(AdServer, APartialPlanLeavesTheRestAndHiddenAdsAreStillInitialised) {
  serve(R"({"hide_ads": 1})");
  start();
  // Set only after start(): set earlier, it would be the designers' own switch, with which no
  // network is started and the fetch would not be what is tested.
  designed.stopShowingAds = true;
  expectDesignersPlan(R"({"hide_ads":1})");
}

// The body is a valid plan, so only the status can be the reason for refusing it.
TEST_F(AdServer, AnErrorStatusIsNoAnswer) {
  server->Get(kFetch, [](const Request&, Response& response) {
    response.status = 500;
    response.body = R"({"hide_ads": 1})";
  });
  listen();
  start();
  expectDesignersPlan(AllOf(StartsWith(kDownloadError), HasSubstr("500")));
}

// Listening and stopping leaves an address whose port nobody serves any more.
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

// The padding is blanks, which JSON allows after a document, so the size alone is at fault.
TEST_F(AdServer, AnOversizedBodyIsNoAnswer) {
  serve(R"({"hide_ads": 1})" + std::string(2'000'000, ' '));
  start();
  expectDesignersPlan(StartsWith(kDownloadError));
}

TEST_F(AdServer, ALateAnswerIsAwaitedIdlyForFourSecondsAndItsBeginningIsNotUsed) {
  serveCutShort(true);
  const auto began = std::chrono::steady_clock::now();
  // std::clock counts processor time for the whole process while steady_clock counts elapsed time.
  // Together they tell a sleeping wait from a busy loop, which would use up about four seconds of
  // processor time.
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
  // The dates run from a minute ago to an hour ahead and the name matches the host, which leaves
  // the missing chain of trust as the reason for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is a copy of the name, so this has to follow the entry added above. Signing comes
  // last because the signature covers the fields set before it.
  X509_set_issuer_name(certificate.get(), name);
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // Handlers belong to the server object, so the replacement has to be in place before Get is
  // called.
  server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  server->Get(kFetch, [](const Request&, Response& r) { r.body = R"({"hide_ads": 1})"; });
  listen("https");
  start();
  expectDesignersPlan(AllOf(StartsWith(kDownloadError), HasSubstr("certificate")));
}

TEST_F(AdServer, ABadDocumentChangesNothingAndTheStartUpGoesOn) {
  // Each begins well, so that applying it in part would show.
  const std::string good = R"({"ad_show_mechanism": 1, "sdk_key": "SECRET", )";
  // The cases go from texts that do not parse, through flags of a wrong type or range, to
  // containers of the wrong kind. Several put the bad part after a good one, such as a valid first
  // scene. An unknown enumeration name falls back to a default, but these refuse the whole
  // document.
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
    // Each start fetches once and so gets the next document. The modulo hands out the first one
    // again for the extra start at the end.
    r.body = documents[served++ % std::size(documents)];
  });
  listen();
  for (const std::string& document : documents) {
    // The longest documents run to some 400,000 characters, so the trace shows only their
    // beginning.
    SCOPED_TRACE(document.substr(0, 120));
    start();
    expectDesignersPlan(StartsWith("ERROR: Couldn't apply the json: "));
  }

  // The stored preference must still take effect when the server's document has been refused.
  preferences().setInt("REMOVE_ADS", 1);
  start();
  EXPECT_TRUE(ads().configuration.stopShowingAds);
}

// Every answer here carries a secret, S3CR3T, under "ids". None may crash the start-up, hold it
// past the server's four seconds, or show the secret in the log or the trace.
TEST_F(AdServer, AHostileAnswerHoldsNothingUpAndShowsNoSecret) {
  using Answer = std::function<void(Response&)>;
  const auto body = [](std::string text) {
    return [text](Response& r) { r.set_content(text, "application/json"); };
  };
  // Has no outer braces; the formats below supply them.
  constexpr const char* kSecret = R"("Applovin": {"sdk_key": "S3CR3T"})";
  std::vector<Answer> answers;
  for (const char* wrong : {"true", "{}", "[\"x\"]", "\"x\"", "1.5", "-7", "[[], {}]"}) {
    for (const char* field : {"hide_ads", "ad_show_mechanism", "scenes"}) {
      answers.emplace_back(
          body(fmt::format(R"({{"{}": {}, "ids": {{{}}}}})", field, wrong, kSecret)));
    }
    // With a wrong value in the top-level "ids", the secret moves to an "ids" nested under an
    // unknown key, where it must be masked too.
    answers.emplace_back(
        body(fmt::format(R"({{"ids": {}, "x": {{"ids": {{{}}}}}}})", wrong, kSecret)));
    for (const char* field :
         {"name", "banner_ad", "banner_ad_size", "banner_ad_position", "interstitial_sequence",
          "failover_interstitial", "rewarded_sequence", "failover_rewarded"}) {
      answers.emplace_back(body(
          fmt::format(R"({{"scenes": [{{"{}": {}}}], "ids": {{{}}}}})", field, wrong, kSecret)));
    }
  }
  // Here the network's name is right and the shape of its entry is wrong: a string, a list, or an
  // object with nested values.
  for (const char* network : {"Admob", "Unity", "Applovin", "Facebook", "Chartboost"}) {
    for (const char* entry : {R"("S3CR3T")", R"(["S3CR3T"])", R"({"app_id": ["S3CR3T"]})",
                              R"({"sdk_key": {"k": "S3CR3T"}, "app_signature": 5})"}) {
      answers.emplace_back(body(fmt::format(R"({{"ids": {{"{}": {}}}}})", network, entry)));
    }
  }
  for (const char* spelling : {"SDK_KEY", "sdkKey", "appSignature", "sdk-key", "AppSignature"}) {
    answers.emplace_back(body(fmt::format(R"({{"ids": {{"Applovin": {{"{0}": "S3CR3T"}},
        "Chartboost": {{"{0}": "S3CR3T"}}}}, "{0}": "S3CR3T"}})",
                                          spelling)));
  }
  // The body arrives 0.1 seconds before the limit and is exactly 1,048,576 bytes long, nearly all
  // of it open brackets. Parsing it has to share the four seconds with the download.
  answers.emplace_back([](Response& r) {
    std::this_thread::sleep_for(3900ms);
    const std::string prefix = R"({"ids": {"Applovin": "S3CR3T"}, "x": )";
    r.set_content(prefix + std::string((1 << 20) - prefix.size(), '['), "application/json");
  });
  answers.emplace_back([this](Response& r) {
    r.set_chunked_content_provider(
        "application/json", [this](std::size_t, httplib::DataSink& sink) {
          std::this_thread::sleep_for(100ms);
          sink.write("[", 1);  // a trickle that never ends, however long it is waited for
          // Checked without waiting, so the stream goes on until stopServer() sets `release` and
          // then lets the server's thread finish.
          return released.wait_for(0s) != std::future_status::ready;
        });
  });
  // This answer has to stay last. A client that followed the redirect would ask once more, which
  // raises `served` past the number of answers and fails the count at the end.
  answers.emplace_back([](Response& r) { r.set_redirect("/api/fetch-app-data.php?again"); });

  std::atomic<std::size_t> served = 0;
  // Answer i belongs to run i only as long as each start sends exactly one request.
  server->Get(kFetch, [&](const Request&, Response& r) { answers.at(served++)(r); });
  listen();
  std::size_t held = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(i);
    const auto began = std::chrono::steady_clock::now();
    start();
    const auto waited = std::chrono::steady_clock::now() - began;
    const Lines lines = logged();
    Lines traced;
    for (const TraceEvent& event : stage->events()) traced.push_back(event.detail);
    const bool wentOn = std::ranges::count(lines, "Initializing Start... ") == 1;
    const auto secret = HasSubstr("S3CR3T");
    // Matches yields a bool instead of a test failure, so the result can also go into the tally
    // below.
    const bool kept =
        !testing::Matches(Contains(secret))(lines) && !testing::Matches(Contains(secret))(traced);
    // The four seconds of the limit plus 0.3 for the rest of the start-up.
    EXPECT_LT(waited, 4300ms);
    EXPECT_TRUE(wentOn) << testing::PrintToString(lines);
    EXPECT_TRUE(kept) << testing::PrintToString(lines);
    held += waited < 4300ms && wentOn && kept;
  }
  EXPECT_EQ(served, answers.size());
  // 84 answers with wrong values, 20 with misshapen entries, 5 with other spellings and 3 special
  // ones make 112, and every one must meet all three conditions.
  EXPECT_EQ(held, answers.size());
}

// A connection that the server resets, rather than closes, before it answers.
TEST_F(AdServer, AResetConnectionIsNoAnswer) {
  // A bare socket is used because the test needs control over how the connection ends.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The qualifier is needed: inside the fixture a plain listen would find its own method.
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t length = sizeof address;
  // Port 0 let the system choose, so the real port is read back, in network byte order.
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  linkBase = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  std::thread resetter([listener] {
    const int connection = accept(listener, nullptr, nullptr);
    char request[512];
    // Reading first means that the client has sent its request and is waiting for the answer when
    // the reset comes.
    [[maybe_unused]] const auto got = read(connection, request, sizeof request);
    // Lingering switched on with a time of zero makes close() drop the connection with a reset
    // instead of the usual orderly end.
    const linger abrupt{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(connection);
  });
  start();
  resetter.join();
  close(listener);
  expectDesignersPlan(StartsWith(kDownloadError));
}

TEST_F(AdServer, ThePushIsOneFormFieldThatDecodesToThePlan) {
  // Without escaping, & would split the field in two, + would decode to a space and % would begin
  // an escape. The é checks text beyond ASCII.
  designed.appName = "Tidy & Shiny + 100% = é";
  designed.platform = Platform::Apple;
  designed.useTestAds = false;
  designed.settings = {true, 2, 1.5F};
  designed.adIds.applovinSdkKey = "SECRET";
  // A banner number without a name has to survive the round trip as well.
  designed.scenes.push_back(
      {.bannerAd = BannerAdNetwork{9}, .rewardedVideoAdSequence = {Video::Unity}});
  std::atomic<int> status = 200;
  server->Post(kPush, [&](const Request& request, Response& response) {
    EXPECT_EQ(request.params.size(), 1U);
    response.status = status;
    // Sends the decoded field back, so that SyncApp returns what the server understood.
    response.body = request.get_param_value("data");
  });
  listen();
  // No handler exists for the fetch, so the start-up gets an error status and stays on the
  // designers' values; its lines are then dropped.
  start();
  logged();

  // The comparison includes the SDK key, so the push carries it in full, while the one line logged
  // must not show it.
  EXPECT_EQ(readDesignerValues(nlohmann::json::parse(ads().SyncApp())), designed);
  EXPECT_THAT(logged(), testing::ElementsAre(
                            AllOf(HasSubstr(R"("platform":"Apple")"), Not(HasSubstr("SECRET")))));

  status = 403;
  // Outside the start-up a refused request is not absorbed: the caller gets an exception.
  EXPECT_THROW(ads().SyncApp(), std::runtime_error);
}

}  // namespace
}  // namespace tv::VantrelStudio
