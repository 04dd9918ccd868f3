/*
 * Imitates an SDK that knows ads by placement id and is given a listener with each call. A
 * finished load enters the placement in a set, show() takes it out again, and the outcomes go to
 * the listener.
 */
#include "ads/stand_ins/unity_stand_in.h"

namespace tv::VantrelStudio {
namespace {

UnitySdk::Error failure() { return {"Unavailable", StandIn::kFailure}; }

}  // namespace

void UnityStandIn::initialize(const std::string& gameId, bool testMode, Listener& listener) {
  called("initialize " + gameId + (testMode ? " for testing" : ""));
  // The listener is held by reference, so it has to outlive the delay.
  answer([&listener] { listener.initializationComplete(); },
         [&listener] { listener.initializationFailed(failure()); });
}

void UnityStandIn::load(const std::string& placement, Listener& listener) {
  called("load " + placement);
  const auto loaded = [this, placement, &listener] {
    loaded_.insert(placement);
    listener.adLoaded(placement);
  };
  answer(loaded, [placement, &listener] { listener.failedToLoad(placement, failure()); });
}

void UnityStandIn::show(const std::string& placement, Listener& listener) {
  called("show " + placement);
  // Erasing comes first, so the load is spent even when the behaviour is Fails and the show is
  // refused.
  if (loaded_.erase(placement) == 0 || behaviour == Behaviour::Fails) {
    return listener.showFailed(placement, failure());
  }
  const bool video = placement.find("Rewarded") != std::string::npos;
  const auto closed = [placement, &listener](bool watched) {
    listener.showComplete(placement, watched ? Completion::Completed : Completion::Skipped);
  };
  AdDisplay::Instance().showCard(video ? CardKind::Rewarded : CardKind::Interstitial, closed);
  listener.showStarted(placement);
}

}  // namespace tv::VantrelStudio
