// The child wipes the dust, a spill and the foam off the vanity.

#include <fmt/format.h>

#include "levels/level1/scene1_script.h"

namespace tv {

// The shares add up to a full bar: thirteen dust spots at 0.05 and the fourth at 0.1 give 0.75,
// and the five wet ones give 0.25. A spot added or removed means sharing out the rest again.
void Scene1Script::setUpWiping() {
  constexpr float kFade = 0.03F;
  for (int n = 1; n <= 14; ++n) {
    dust.spots.push_back(dustSpot(fmt::format("dust{}", n), kFade, n == 4 ? 0.1F : 0.05F));
  }

  const auto addWet = [this](const char* step, const char* sprite, const std::string& arrow,
                             float share) {
    // The hint's second name is the arrow's name plus "Ind", so LiqDust15Arrow goes with
    // LiqDust15ArrowInd.
    dust.spots.push_back({step, sprite, {arrow, arrow + "Ind"}, kFade, share});
  };
  addWet("liquidDust15_fun", "liquidDust15", "LiqDust15Arrow", 0.025F);
  addWet("bubble1Dust16_fun", "bubble1", "Bubble1Arrow", 0.075F);
  addWet("bubble1Dust17_fun", "bubble2", "Bubble2Arrow", 0.05F);
  addWet("bubble1Dust18_fun", "bubble3", "Bubble3Arrow", 0.05F);
  addWet("bubble1Dust19_fun", "bubble4", "Bubble4Arrow", 0.05F);

  rule<L1PU9CleanDrag2>("DustingClothClean", dust.clothRule(Bar1));
  dust.whenClean([this] { Panels_fun(); });
}

}  // namespace tv
