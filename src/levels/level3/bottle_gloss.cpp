// The child pours the new gloss into its bottle, caps it, and stands four glosses on the shelf.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"
#include "levels/level3/mixing.h"

namespace tv {
namespace {

const Ingredient kGloss{
    {"BowlFinal", "BowlFinalMixture", "BowlFinalFront"}, {"BowlInd", "BowlAnim"}, 16, 20};

const Hint kLooseCapHint{"LGCapPU4Ind", "LGCapPU4Anim"};
const Hint kCapHint{"FinalGlossCapInd", "FinalGlossCapID"};
const TraySet kGlosses{{"BarGloss1Ind", "BarGloss1ID"},
                       {{"BarGloss1_fun", "BarGloss1", "BarLipGloss1"},
                        {"BarGloss2_fun", "BarGloss2", "BarLipGloss2"},
                        {"BarGloss3_fun", "BarGloss3", "BarLipGloss3"},
                        {"BarGloss4_fun", "BarGloss4", "BarLipGloss4"}},
                       "OBDrawerSound"};

}  // namespace

// The drag rules and the tap are registered here up front, but a step becomes playable when the
// step before it offers or arms its object. The chain runs from bringGlossBottle to the bowl's
// drop and FinalBowl_Wait, the loose cap's drop and GlossFinal_Wait, the tap and
// GlossFinalCap_Btn, and last the tray and WhiteBox2_fun.
void L3Scene1::setUpGlossBottling(Fields& fields) {
  FLipGlossBack = fields.object("FLipGlossBack");
  bind("GlossFinalCap_Btn", &L3Scene1::GlossFinalCap_Btn);
  rule<L3SubScene4_Drag>("BowlFinal", kGloss.over(kGlossPouringArea, [this] { FinalBowl_Wait(); }));
  rule<L3SubScene4_Drag>(
      "LGCapPU4", fromTray(kLooseCapHint, "FLipGlossCapReact", [this] { GlossFinal_Wait(); }));
  trayRules<L3SubScene4_Drag>(kGlosses, count6, [this] { WhiteBox2_fun(); });
}

Sequence L3Scene1::bringGlossBottle() {
  FLipGlossBack.moveLocal({0.12, -0.554}, 0.53, Ease::Linear);
  // The slide is started, not awaited, so the wait has to outlast it: 0.58 against 0.53 leaves
  // 0.05 spare. Other moves here are paired with waits in the same way, so change the two
  // together.
  co_await wait(0.58);

  arrive("BowlFinal", {1.65, -2.02}, 0.5);
  co_await wait(0.53);

  offer<L3SubScene4_Drag>("BowlFinal", kGloss.hint);
}

Sequence L3Scene1::FinalBowl_Wait() {
  co_await wait(0.05);

  tipOver("BowlFinal", {-0.76, 2.45}, -55.952);
  co_await wait(0.27);

  co_await pour("FinalBowlParticle", "PourSound", {0.2, 1.5},
                [] { find("FLipGlossGlitter").scaleY(0.89, 1.5); });
  co_await wait(0.14);

  co_await sendAway("BowlFinal", 2.45, {-2.02, 0.34, 0.44}, {6.11, 0.52, 0.56});

  find("LGCapPU4").moveLocal({1.52, -2.14}, 0.43, Ease::Linear);
  co_await wait(0.46);

  offer<L3SubScene4_Drag>("LGCapPU4", kLooseCapHint);
}

Sequence L3Scene1::GlossFinal_Wait() {
  play("PlaceSound6");
  // The dragged cap is swapped for the one on the bottle with no wait between, so the bottle is
  // not seen without a cap. From here on FLipGlossCap is the object to move.
  hide("LGCapPU4");
  show("FLipGlossBrush", "FLipGlossCap");
  co_await wait(0.17);

  armTap("FLipGlossCap", kCapHint);
}

// The wand comes out and stands beside its bottle. Then a tray brings the new glosses.
Sequence L3Scene1::GlossFinalCap_Btn() {
  const Object cap = find("FLipGlossCap");
  DepthMaskU.activate();
  takeTap(cap, kCapHint);
  co_await wait(0.07);

  // The wand goes up to 4.13, across to x 1.02 at that height, then down to 1.09, so it is clear
  // of the bottle before it moves sideways.
  cap.moveLocal({0.0104, 4.13}, 0.4, Ease::Linear);
  co_await wait(0.42);

  cap.moveLocal({1.02, 4.13}, 0.3, Ease::Linear);
  co_await wait(0.3);

  cap.moveLocal({1.02, 1.09}, 0.4, Ease::Linear);
  co_await wait(0.6);

  // The mask stays on for the whole trip of the wand and goes off before the pop-up closes.
  DepthMaskU.deactivate();
  co_await closePopUp("PopUpEndParticle4", "PopUp4", 1.05, 1.1);
  co_await wait(0.4);

  find("GlossBar").moveLocal({0.02, -3.22}, 0.61, Ease::Linear);
  co_await wait(0.65);

  setOrder(8, "cream1");
  setOrder(9, "L7");
  setOrder(10, "L8", "LG3CircleInd");
  setOrder(11, "L2", "LG2CircleInd");
  setOrder(12, "Cream1CInd", "LG1CircleInd");
  kGlosses.offer<L3SubScene4_Drag>();
}

Sequence L3Scene1::WhiteBox2_fun() {
  co_await wait(0.12);

  find("GlossBar").moveLocal({8.56, -3.22}, 0.55, Ease::Linear);
  co_await wait(0.62);

  armNext([this] { On_SubScene5(); });
}

}  // namespace tv
