#include "ads/stand_ins/stand_in.h"

#include <stdexcept>

namespace tv::VantrelStudio {

void StandIn::called(const std::string& operation) const {
  // Traced before the throw, so that a refused operation is recorded too.
  trace("ad network", network_, operation);
  if (behaviour == Behaviour::Throws) throw std::runtime_error(network_ + " is out of order");
}

void StandIn::answer(std::function<void()> succeeded, std::function<void()> failed) const {
  if (behaviour == Behaviour::StaysUnloaded) return;
  // The outcome is fixed at the request; changing the behaviour during the delay does not alter
  // it.
  AdDisplay::Instance().after(kLoadSeconds,
                              std::move(behaviour == Behaviour::Fails ? failed : succeeded));
}

}  // namespace tv::VantrelStudio
