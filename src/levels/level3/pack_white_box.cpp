// Before each of the last three pop-ups, the child packs what is worn out into the white box.

#include <utility>
#include <vector>

#include "interaction/packing.h"
#include "levels/level3/l3_scene1.h"

namespace tv {

namespace {

// The box ducks, and each thing hops over it, stands up and drops in.
Packing whiteBoxPacking(std::vector<Packable> things) {
  return {.mouth = Rect::spanning(-0.11, 2.23, -3.61, -2.36),
          .guide = "WhiteBoxArrow",
          .heldOrder = 14,  // in front of the box's front
          .hop = {.box = "WhiteBox",
                  .shrink = {{.scale = 0.5, .seconds = 0.02}},
                  .duckTo = 0.85,
                  .duckSeconds = 0.4,
                  .riseAfter = 0.1,
                  .over = {2.44, -2.88},
                  .riseSeconds = 0.14,
                  .behindOrder = 12,  // between its back and its front
                  .behindAt = Beat::AtOnce,
                  .landing = {{2.44, -3.65}, 0.3, 1, "OBBoxSound"}},
          .things = std::move(things)};
}

constexpr float kStandingUp = 73.547F;

const Packing kGlosses = whiteBoxPacking({
    {"LipGlose1_Wait", "L1", "LipGloseCInd1", kStandingUp, {}, {}, {{2.44, -3.34}}},
    {"LipGlose5_Wait", "L5", "LipGloseCInd2", kStandingUp},
    {"LipGlose11_Wait", "L11", "LipGloseCInd3", kStandingUp},
    {"LipGlose10_Wait", "L10", "LipGloseCInd4", kStandingUp},
});

const Packing kCreamsAndLipsticks = whiteBoxPacking({
    {"cream1_Wait", "cream1", "Cream1CInd", kStandingUp},
    {"cream2_Wait", "cream2", "Cream2CInd", kStandingUp},
    {"LG2_Wait", "L2", "LG1CircleInd", kStandingUp},
    {"LG8_Wait", "L8", "LG2CircleInd", kStandingUp},
    {"LG7_Wait", "L7", "LG3CircleInd", kStandingUp},
});

const Packing kMascaras = whiteBoxPacking({
    {"M1_Wait", "M1", "L5M1CircleInd", kStandingUp},
    {"L13_Wait", "L13", "L5L13CircleInd", kStandingUp},
    {"L14_Wait", "L14", "L5L14CircleInd", kStandingUp},
});

// The box slides in, and the things that go into it can be dragged.
template <class DragClass>
Sequence bringWhiteBox(Packing packing) {
  find("WhiteBox").moveLocal({1.02, -3.28}, 0.53, Ease::Linear);
  co_await wait(0.57);

  packing.ringAndOffer<DragClass>();
}

}  // namespace

void L3Scene1::setUpPacking() {
  carryRules<L3SubScene3_Drag>(kGlosses, count5, [this] { PopUp4_fun(); });
  carryRules<L3SubScene4_Drag>(kCreamsAndLipsticks, count7, [this] { PopUp5_fun(); });
  carryRules<L3SubScene5_Drag>(kMascaras, count9, [this] { PopUp6_fun(); });
}

Sequence L3Scene1::On_SubScene4() {
  co_await switchSubScene(SceneName::L3Subscene_2);
  co_await bringWhiteBox<L3SubScene3_Drag>(kGlosses);
}

Sequence L3Scene1::On_SubScene5() {
  co_await switchSubScene(SceneName::L3Subscene_1);
  co_await bringWhiteBox<L3SubScene4_Drag>(kCreamsAndLipsticks);
}

Sequence L3Scene1::On_SubScene6() {
  co_await switchSubScene(SceneName::L3Subscene_2);
  co_await bringWhiteBox<L3SubScene5_Drag>(kMascaras);
}

}  // namespace tv
