/*
 * Builds an engine with the test's services, opens a stage on it and lets tests press the ad card
 * and read what the networks were asked to do. startEngine is enough for single adapters; start
 * also hands over `designed` and the server, so changes to `designed` belong before it.
 */
#include "ads/ads_fixture.h"

#include "ads/components.h"

namespace tv::VantrelStudio {

AdsFixture::AdsFixture() {
  designed.scenes = {{.bannerAd = BannerAdNetwork::Admob,
                      .interstitialAdSequence = {Inter::Admob},
                      .rewardedVideoAdSequence = {Video::Admob}}};
  AdIds& ids = designed.adIds;
  ids.admobInterstitialId = ids.facebookInterstitialId = "inter";
  ids.admobRewardedVideoId = ids.facebookRewardedVideoId = "video";
  ids.unityAdsGameId = "game";
  ids.unityAdsInterstitialPlacementId = "Inter";
  ids.unityAdsRewardedPlacementId = "Rewarded";
}

void AdsFixture::startEngine(Vec2 screen, std::string_view objects) {
  // The stage is built on the engine, so it goes before emplace replaces that engine.
  stage.reset();
  EngineConfig config = testConfig();
  config.dataFolder = data_.path().string();
  config.screen = screen;
  stage.emplace(running.emplace(config));
  eventsSeen_ = 0;
  running->provide(services);
  addAdComponents(running->components);
  stage->open(objects);
}

void AdsFixture::start() {
  startEngine();
  ads().configuration = designed;
  ads().server = {http, linkBase};
  stage->tick();
}

bool AdsFixture::cardIsUp() { return static_cast<bool>(engine().scene.findActive("AdCard")); }

void AdsFixture::closeCard() { stage->tap(find("AdClose").position()); }

void AdsFixture::watchCard() {
  pass(AdDisplay::kVideoSeconds);
  closeCard();
}

std::optional<Rect> AdsFixture::bannerArea() {
  const Object banner = engine().scene.findActive("AdBanner");
  if (!banner) return std::nullopt;
  // toScreen counts y from the bottom, while the result counts from the top, so the edges swap:
  // heights 0 to 50 on a 960 screen become 910 to 960.
  const Vec2 low = camera().toScreen(banner.bounds().min);
  const Vec2 high = camera().toScreen(banner.bounds().max);
  return Rect::spanning(low.x, high.x, camera().screen.y - high.y, camera().screen.y - low.y);
}

Lines AdsFixture::calls() {
  Lines operations;
  for (; eventsSeen_ < stage->events().size(); ++eventsSeen_) {
    const TraceEvent& event = stage->events()[eventsSeen_];
    if (event.kind == "ad network") operations.push_back(event.detail);
  }
  return operations;
}

}  // namespace tv::VantrelStudio
