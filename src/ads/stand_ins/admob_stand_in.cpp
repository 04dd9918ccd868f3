/*
 * Imitates the AdMob SDK with advertisements drawn by AdDisplay. Card and View hand request one
 * action for success and one for failure, and keep in loaded_ whether there is something to show.
 */
#include "ads/stand_ins/admob_stand_in.h"

#include <fmt/format.h>

namespace tv::VantrelStudio {
namespace {

class Card : public StandInAd<Card, AdmobSdk::FullScreenAd> {
 public:
  Card(const StandIn& network, CardKind kind, const std::string& id)
      : StandInAd(network, nameOf(kind), id), kind_(kind) {}

  void load() override {
    request([this] { loaded_ = true; }, [this] { notify(events.failedToLoad, StandIn::kFailure); });
  }
  bool isLoaded() const override { return loaded_; }
  void show() override {
    called("show");
    // One load serves one show. A second show without a new load puts up no card and sends no
    // event.
    if (!std::exchange(loaded_, false)) return;
    // The card holds a shared pointer to its ad, so the ad outlives its release by the controller
    // or by one of its own handlers.
    AdDisplay::Instance().showCard(kind_, [self = shared_from_this()](bool watched) {
      // AdDisplay reports each interstitial as watched, so the kind must be checked too. A
      // rewarded video closed before kVideoSeconds sends only `closed`.
      if (watched && self->kind_ == CardKind::Rewarded) notify(self->events.rewardEarned);
      notify(self->events.closed);
    });
  }
  void destroy() override {
    discard("destroy");
    loaded_ = false;
  }

 private:
  CardKind kind_;
  bool loaded_ = false;
};

class View : public StandInAd<View, AdmobSdk::BannerView> {
 public:
  View(const StandIn& network, const std::string& id, Rect area)
      : StandInAd(network, "banner", id), area_(area) {}

  void load() override {
    const auto loaded = [this] {
      loaded_ = true;
      // Shown before the handler runs, because the handler may destroy this ad; the other order
      // would put up a banner already destroyed. After an earlier hide(), it waits for show().
      if (!hidden_) AdDisplay::Instance().showBanner(this, area_);
      notify(events.loaded);
    };
    request(loaded, [this] { notify(events.failedToLoad, StandIn::kFailure); });
  }
  void show() override {
    called("show");
    hidden_ = false;
    // Before loading ends, show() only clears hidden_, and the load then puts the banner up.
    if (loaded_) AdDisplay::Instance().showBanner(this, area_);
  }
  void hide() override {
    called("hide");
    hidden_ = true;
    AdDisplay::Instance().hideBanner(this);
  }
  void destroy() override {
    discard("destroy");
    // AdDisplay knows the banner by this address, so its entry must not outlast the ad.
    AdDisplay::Instance().hideBanner(this);
  }

 private:
  Rect area_;
  bool loaded_ = false;
  bool hidden_ = false;
};

}  // namespace

void AdmobStandIn::setChildDirected(bool childDirected) {
  called(fmt::format("child-directed {}", childDirected));
}

void AdmobStandIn::setPauseInBackgroundOnIos(bool pause) {
  called(fmt::format("pause in background {}", pause));
}

// This network reports completion even when it has nothing to serve.
void AdmobStandIn::initialize(std::function<void()> complete) {
  called("initialize");
  answer(complete, complete);
}

std::shared_ptr<AdmobSdk::FullScreenAd> AdmobStandIn::makeInterstitial(
    const std::string& adUnitId) {
  return std::make_shared<Card>(*this, CardKind::Interstitial, adUnitId);
}

std::shared_ptr<AdmobSdk::FullScreenAd> AdmobStandIn::makeRewarded(const std::string& adUnitId) {
  return std::make_shared<Card>(*this, CardKind::Rewarded, adUnitId);
}

std::shared_ptr<AdmobSdk::BannerView> AdmobStandIn::makeBanner(const std::string& adUnitId,
                                                               Size size,
                                                               BannerAdPosition position) {
  Vec2 extent = size == Size::MediumRectangle ? kRectangleBanner : kStandardBanner;
  if (size == Size::Smart) extent.x = adScreenSize().x;
  // A standard banner at the bottom centre gets the anchor (0.5, 1). On a screen of 540 x 960 it
  // spans 110 to 430 across and 910 to 960 down. A smart banner leaves no spare width, so `across`
  // does not move it.
  const float across = atLeft(position) ? 0 : (atRight(position) ? 1 : 0.5F);
  return std::make_shared<View>(*this, adUnitId,
                                anchored(extent, {across, atBottom(position) ? 1 : 0}));
}

}  // namespace tv::VantrelStudio
