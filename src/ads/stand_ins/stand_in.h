#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/plan.h"
#include "ads/stand_ins/ad_display.h"

// The networks' own SDKs are not part of the project. In their place the game ships stand-ins that
// load after a moment, show cards in the game's own art and send the events that an adapter
// expects.
namespace tv::VantrelStudio {

// What the four stand-ins share.
class StandIn {
 public:
  enum class Behaviour { Works, Fails, StaysUnloaded, Throws };

  static constexpr double kLoadSeconds = 0.3;
  static constexpr const char* kFailure = "No ad to serve";

  explicit StandIn(AdNetwork network) : network_(memberName(network)) {}

  // Every operation of an SDK begins with this: it goes into the trace, or throws.
  void called(const std::string& operation) const;
  // Answers a request after a moment, in one way, the other, or not at all.
  void answer(std::function<void()> succeeded, std::function<void()> failed = {}) const;

  Behaviour behaviour = Behaviour::Works;  // only tests change it

 private:
  std::string network_;
};

// By value, since a handler may unsubscribe itself.
template <class... Args>
void notify(std::function<void(Args...)> handler, std::type_identity_t<Args>... args) {
  if (handler) handler(args...);
}

// For the SDKs that hand out one object for each ad. A pending load keeps the object alive.
template <class Self, class Interface>
class StandInAd : public Interface, public std::enable_shared_from_this<Self> {
 protected:
  StandInAd(const StandIn& network, std::string kind, std::string id)
      : network_(network), kind_(std::move(kind)), id_(std::move(id)) {}

  void called(const std::string& verb) const { network_.called(verb + " " + kind_); }

  void request(std::function<void()> loaded, std::function<void()> failed) {
    network_.called("load " + kind_ + " " + id_);
    network_.answer(unlessDiscarded(std::move(loaded)), unlessDiscarded(std::move(failed)));
  }

  void discard(const std::string& verb) {
    called(verb);
    discarded_ = true;
  }

 private:
  std::function<void()> unlessDiscarded(std::function<void()> action) {
    return [this, alive = this->shared_from_this(), action = std::move(action)] {
      if (!discarded_) action();
    };
  }

  const StandIn& network_;
  std::string kind_;
  std::string id_;
  bool discarded_ = false;
};

}  // namespace tv::VantrelStudio
