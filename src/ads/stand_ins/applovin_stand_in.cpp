/*
 * Imitates an SDK that reports through event strings to one named receiver. A load raises a ready
 * flag after the delay, a show spends it, and the closing of the card sends the events.
 */
#include "ads/stand_ins/applovin_stand_in.h"

namespace tv::VantrelStudio {

void ApplovinStandIn::setEventReceiver(const std::string& objectName) {
  called("send events to " + objectName);
  receiver_ = find(objectName);
}

void ApplovinStandIn::send(const std::string& event) const {
  if (receiver_) notify(receiver_.get<ApplovinEventListener>()->receive, event);
}

void ApplovinStandIn::preloadInterstitial() {
  called("load interstitial");
  // Success sends no event and shows only through hasPreloadedInterstitial().
  answer([this] { interstitialReady_ = true; }, [this] { send("LOADINTERFAILED"); });
}

void ApplovinStandIn::showInterstitial() {
  called("show interstitial");
  // Clearing the flag while testing it makes one load good for one show; without a load nothing is
  // shown or sent.
  if (!std::exchange(interstitialReady_, false)) return;
  AdDisplay::Instance().showCard(CardKind::Interstitial, [this](bool) { send("HIDDENINTER"); });
}

void ApplovinStandIn::loadRewardedInterstitial() {
  called("load rewarded");
  answer([this] { rewardedReady_ = true; }, [this] { send("LOADREWARDEDFAILED"); });
}

void ApplovinStandIn::showRewardedInterstitial() {
  called("show rewarded");
  if (!std::exchange(rewardedReady_, false)) return;
  AdDisplay::Instance().showCard(CardKind::Rewarded, [this](bool watched) {
    // The reward goes out before the closing; an unwatched video sends HIDDENREWARDED alone.
    if (watched) send("REWARDAPPROVED");
    send("HIDDENREWARDED");
  });
}

void ApplovinStandIn::showBanner(float horizontalCode, float verticalCode) {
  called("show banner");
  // A hideBanner() during the delay clears this, and the late answer then shows nothing.
  bannerWanted_ = true;
  answer([this, area = anchored(kStandardBanner, {horizontalCode, verticalCode})] {
    if (bannerWanted_) AdDisplay::Instance().showBanner(this, area);
  });
}

void ApplovinStandIn::hideBanner() {
  called("hide banner");
  bannerWanted_ = false;
  AdDisplay::Instance().hideBanner(this);
}

}  // namespace tv::VantrelStudio
