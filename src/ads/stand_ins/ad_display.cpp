#include "ads/stand_ins/ad_display.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/ticks.h"

namespace tv::VantrelStudio {
namespace {

// Keeps the standard banner under the 0.8 world units that the scenes leave free for it.
constexpr float kScreenHeight = 960;

float worldPerScreenUnit() { return 2 * camera().orthographicSize / kScreenHeight; }

}  // namespace

Vec2 adScreenSize() { return camera().view().size() / worldPerScreenUnit(); }

Rect anchored(Vec2 size, Vec2 anchor) {
  const Vec2 corner = (adScreenSize() - size) * anchor;
  return {corner, corner + size};
}

std::string nameOf(CardKind kind) {
  return kind == CardKind::Rewarded ? "rewarded" : "interstitial";
}

void AdDisplay::configure(Fields& fields) {
  banner_ = fields.object("AdBanner");
  bannerPicture_ = fields.object("AdBannerPicture");
  card_ = fields.object("AdCard");
  cardPicture_ = fields.object("AdCardPicture");
  wide_ = &fields.sprite("wide");
  rectangle_ = &fields.sprite("rectangle");
  interstitial_ = &fields.sprite("interstitial");
  rewarded_ = &fields.sprite("rewarded");
  bind("CloseAd", &AdDisplay::closeCard);
}

Sequence AdDisplay::after(double seconds, std::function<void()> action) {
  co_await wait(seconds);

  if (action) action();
}

void AdDisplay::showCard(CardKind kind, std::function<void(bool watched)> closed) {
  // A card that is replaced has closed, and its network must hear so in order to load the next.
  if (card_.active()) closeCard();
  closed_ = std::move(closed);
  cardPicture_.setSprite(kind == CardKind::Rewarded ? *rewarded_ : *interstitial_);

  // The card and its backdrop grow together until the backdrop covers the view.
  const Vec2 needed = camera().view().size() / card_.sprite().box.size();
  card_.setScale(Vec2(std::max({1.F, needed.x, needed.y})));
  card_.activate();
  engine().setPaused(true);
}

void AdDisplay::closeCard() {
  const bool watched =
      &cardPicture_.sprite() != rewarded_ || engine().pausedTicks() >= ticksFor(kVideoSeconds);
  card_.deactivate();
  engine().setPaused(false);
  std::exchange(closed_, nullptr)(watched);
}

void AdDisplay::showBanner(const void* owner, Rect area) {
  hideBanner(owner);
  const Vec2 spare = glm::max(adScreenSize() - area.size(), Vec2(1));
  banners_.push_back({owner, area.size(), area.min / spare});
  banner_.activate();
  layOutBanner();
}

void AdDisplay::hideBanner(const void* owner) {
  std::erase_if(banners_, [owner](const ShownBanner& shown) { return shown.owner == owner; });
  banner_.setActive(!banners_.empty());
}

// Every tick, because each scene chooses its own camera size.
void AdDisplay::layOutBanner() const {
  if (banners_.empty()) return;
  const Rect area = anchored(banners_.back().size, banners_.back().anchor);
  const Vec2 size = area.size() * worldPerScreenUnit();
  const Vec2 offCentre = (area.centre() - adScreenSize() / 2.F) * worldPerScreenUnit();
  banner_.setLocalPosition({offCentre.x, -offCentre.y});
  banner_.setScale(size / banner_.sprite().box.size());

  // The strip stretches, but the picture on it keeps its shape.
  const Sprite& picture = size.x > 2 * size.y ? *wide_ : *rectangle_;
  const Vec2 room = size / picture.box.size();
  bannerPicture_.setSprite(picture);
  bannerPicture_.setScale(std::min(room.x, room.y) / banner_.scale());
}

}  // namespace tv::VantrelStudio
