/*
 * Gives each ad an object of its own with its own callbacks. RegisteredAd adds a listener to the
 * shared load logic, Card shows full-screen ads and View shows banners. A load passes through
 * request(), waits for the delayed answer and ends in a callback, unless the ad was released in
 * between.
 */
#include "ads/stand_ins/facebook_stand_in.h"

namespace tv::VantrelStudio {
namespace {

using Sdk = FacebookSdk;

template <class Self, class Interface>
class RegisteredAd : public StandInAd<Self, Interface> {
 public:
  void registerWith(Object listener) override { listener_ = listener; }

  void load() override {
    // The listener is tested when the answer comes, so one registered during the delay is still
    // told. The bare this is enough, because request() holds a shared pointer to the ad.
    const auto loaded = [this] {
      if (listener_) notify(this->callbacks.loaded);
    };
    const auto failed = [this] {
      if (listener_) notify(this->callbacks.failed, StandIn::kFailure);
    };
    this->request(loaded, failed);
  }

 protected:
  using StandInAd<Self, Interface>::StandInAd;

 private:
  Object listener_;
};

class Card : public RegisteredAd<Card, Sdk::FullScreenAd> {
 public:
  Card(const StandIn& network, CardKind kind, const std::string& id)
      : RegisteredAd(network, nameOf(kind), id), kind_(kind) {}

  void show() override {
    called("show");
    // The shared pointer keeps the ad alive until its card closes, even if the game lets go of it
    // earlier.
    AdDisplay::Instance().showCard(
        kind_, [self = shared_from_this()](bool) { notify(self->callbacks.closed); });
  }
  void release() override { discard("release"); }

 private:
  CardKind kind_;
};

class View : public RegisteredAd<View, Sdk::BannerView> {
 public:
  View(const StandIn& network, const std::string& id, Vec2 size)
      : RegisteredAd(network, "banner", id), size_(size) {}

  void show(Sdk::Placement placement) override {
    called("show");
    AdDisplay::Instance().showBanner(
        this, anchored(size_, {0.5F, placement == Sdk::Placement::Bottom ? 1 : 0}));
  }
  void showAt(double x, double y, double width) override {
    called("show");
    const Vec2 corner(x, y);
    // The height comes from the size and the width from the caller: showAt(10, 20, 300) on a
    // Banner90 covers (10, 20) to (310, 110).
    AdDisplay::Instance().showBanner(this, {corner, corner + Vec2(width, size_.y)});
  }
  void release() override {
    discard("release");
    // discard() silences a pending load, but a banner already on screen has to be taken off here.
    AdDisplay::Instance().hideBanner(this);
  }

 private:
  Vec2 size_;
};

}  // namespace

std::shared_ptr<Sdk::BannerView> FacebookStandIn::makeBanner(const std::string& placementId,
                                                             Size size) {
  Vec2 extent = size == Size::Rectangle250 ? kRectangleBanner : kStandardBanner;
  if (size == Size::Banner90) extent.y = 90;
  return std::make_shared<View>(*this, placementId, extent);
}

std::shared_ptr<Sdk::FullScreenAd> FacebookStandIn::makeInterstitial(
    const std::string& placementId) {
  return std::make_shared<Card>(*this, CardKind::Interstitial, placementId);
}

std::shared_ptr<Sdk::FullScreenAd> FacebookStandIn::makeRewarded(const std::string& placementId) {
  return std::make_shared<Card>(*this, CardKind::Rewarded, placementId);
}

}  // namespace tv::VantrelStudio
