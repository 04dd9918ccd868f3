#pragma once

#include "engine/script.h"

namespace tv {

// Asks a parent for consent, once. Nothing reaches the network before this screen is passed.
class SplashManager : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override { goOnIfAccepted(); }

  void Accept();
  void Policy();

 private:
  void goOnIfAccepted();
  Sequence routine();

  Object loading;  // the bar's fill
  Object policyPanel;
  std::string url;
};

}  // namespace tv
