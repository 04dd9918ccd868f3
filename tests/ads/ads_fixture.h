#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/stand_ins/stand_ins.h"
#include "ads/vantrel_ads.h"
#include "support/stage.h"

namespace tv::VantrelStudio {

using Lines = std::vector<std::string>;
using Inter = InterstitialAdNetwork;
using Video = RewardedVideoAdNetwork;
using Behaviour = StandIn::Behaviour;

// An engine with the stand-ins and their display, and nothing else of the game.
class AdsFixture : public testing::Test {
 protected:
  AdsFixture();

  // Each of these begins a new run, with the last one's preferences.
  void startEngine(Vec2 screen = {480, 960},
                   std::string_view objects = R"({"include": "ads/display"})");
  void start();  // with a facade that holds `designed`

  static VantrelAds& ads() { return VantrelAds::Instance(); }
  void pass(double seconds) { stage->run(seconds); }
  void changeScene() { stage->open(""); }

  static bool cardIsUp();
  void closeCard();
  void watchCard();                         // to its end, and then closes it
  static std::optional<Rect> bannerArea();  // in pixels from the top left

  // What was logged, and what was asked of the networks, since the last call.
  Lines logged() { return std::exchange(lines_, {}); }
  Lines calls();

  AdConfiguration designed;  // one slot, all of it Admob
  HttpClient* http = nullptr;
  std::string linkBase;

 private:
  Lines lines_;
  LogRedirect redirect_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
  ScratchFolder data_;
  std::size_t eventsSeen_ = 0;

 protected:
  StandIns networks;
  AdServices services = networks.services(nullptr);
  std::optional<Engine> running;
  std::optional<Stage> stage;
};

}  // namespace tv::VantrelStudio
