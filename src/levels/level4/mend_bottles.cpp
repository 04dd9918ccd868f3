// The child glues the top back on one bottle, and gives another a new ribbon.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// Two bottles are repaired in one chain: each step ends by offering the next tap or drag, and the
// handler for that gesture runs the step after it. Tapping Perfume4 opens the first pop-up, where
// glue and then the cap are dragged onto the bottle. PCap1_Wait brings in PopUp2, where a tap
// removes the old ribbon and a drag brings the new one. The last step hands control to
// On_SubScene3 in mix_perfume.cpp.
const Hint kTableHint{"Perfume4Ind", "Perfume4ID"};
const Hint kGlueHint{"GlueBtlPU1Ind", "GlueBtlPU1ID"};
const Hint kCapHint{"PCap1Ind", "GlueBtlPU1ID"};
const Hint kOldRibbonHint{"P2BtlInd", "P2BtlID"};
const Hint kNewRibbonHint{"RibbonP2Ind", "RibbonP2ID"};

constexpr Rect kBottleNeck = Rect::spanning(-0.42, 0.21, 0.19, 0.73);

}  // namespace

// Only the responses are registered here. The glue, cap and ribbon are not offered until the
// sequence reaches their turn. The lambdas hold this, so the scene must outlive its rules.
void L4Scene1::setUpMending(Fields& fields) {
  Perfume1Btl = fields.object("Perfume1Btl");
  bind("PopUp1_Btn", &L4Scene1::PopUp1_Btn);
  bind("PerfumeBtl2_Btn", &L4Scene1::PerfumeBtl2_Btn);

  rule<L4SubScene1_Drag>("GlueBtlPU1",
                         hintedDrag(kGlueHint, kBottleNeck, [this] { GlueBtlPU1_Wait(); }));
  rule<L4SubScene1_Drag>("PCap1", fromTray(kCapHint, "PerfumeCap1React", [this] { PCap1_Wait(); }));
  rule<L4SubScene1_Drag>(
      "Ribbon2In", fromTray(kNewRibbonHint, "FinalRibbon2React", [this] { FinalRibbon2_Wait(); }));
}

Sequence L4Scene1::Perfume4PU_fun() {
  co_await wait(0.19);

  armTap("Perfume4", kTableHint);
}

Sequence L4Scene1::PopUp1_Btn() {
  takeTap("Perfume4", kTableHint);
  activate(SubScene1, SubScene2);
  co_await wait(0.05);

  co_await openPopUp("PopUp1", 1, 1);

  activate(DepthMaskL, Perfume1Btl);
  // Nothing awaits arrive, so the pause after it has to be longer than the move: 0.62 against
  // 0.55. Shorten it and the glue sets off before the bottle has landed.
  arrive(Perfume1Btl, {0, -0.59}, 0.55);
  co_await wait(0.62);

  arrive("GlueBtlPU1", {1.68, -2.34}, 0.52);
  co_await wait(0.56);

  offer<L4SubScene1_Drag>("GlueBtlPU1", kGlueHint);
}

// The glue tips over the neck, is squeezed, and makes way for the cap.
Sequence L4Scene1::GlueBtlPU1_Wait() {
  const Object glue = find("GlueBtlPU1");
  co_await wait(0.05);

  DepthMaskL.deactivate();
  tipOver(glue, {0.52, 1.62}, 145.858);
  co_await wait(0.27);

  play("GlueSound");
  glue.scaleX(0.78, 0.5);
  find("GlueLiquid").fade(1, 1);
  co_await wait(0.5);

  glue.scaleX(1, 0.5);
  co_await wait(0.62);

  // 1.62 repeats the height tipOver gave the glue, so change both together.
  co_await sendAway(glue, 1.62, {-0.486, 0.35, 0.44}, {6.29, 0.52, 0.57});

  arrive("PCap1", {1.47, -2.49}, 0.5);
  co_await wait(0.54);

  offer<L4SubScene1_Drag>("PCap1", kCapHint);
}

// The mended bottle leaves, and the one with the tattered ribbon comes.
Sequence L4Scene1::PCap1_Wait() {
  play("Put2Sound");
  co_await wait(0.05);

  hide("PCap1");
  show("PerfumeCap1");
  DepthMaskR.activate();
  co_await wait(0.23);

  co_await sendAway(Perfume1Btl, -0.59, {-0.98, 0.43, 0.54}, {6.69, 0.6, 0.6});

  show("PopUp2");
  SubScene1.deactivate();
  // The table bottle gets its new picture while PopUp2 is up, so it already looks mended when the
  // pop-up closes.
  find("Perfume4").setSprite(resourceSprite("p5"));
  co_await wait(0.12);

  const Object bottle = find("PerfumeBtl2");
  bottle.moveLocal({-1.07, 0}, 0.38, Ease::Linear);
  co_await wait(0.47);

  bottle.moveLocal({0, 0}, 0.63, Ease::Linear);
  co_await wait(0.69);

  DepthMaskR.deactivate();
  kOldRibbonHint.show();
  co_await wait(0.2);

  // The hint was shown a moment earlier, so only the tap itself is still to be enabled.
  bottle.setTapEnabled(true);
}

Sequence L4Scene1::PerfumeBtl2_Btn() {
  const Object oldRibbon = find("PerfumeBtl2Ribbon");
  takeTap("PerfumeBtl2", kOldRibbonHint);
  // Once its sprite is destroyed, kOldRibbonHint cannot be shown again; this step runs once.
  find(kOldRibbonHint.sprite).destroy();
  co_await wait(0.05);

  co_await sendAway(oldRibbon, -0.06, {-1.41, 0.4, 0.5}, {6.68, 0.58, 0.66});

  oldRibbon.hide();
  arrive("Ribbon2In", {1.55, -2.35}, 0.52);
  co_await wait(0.56);

  offer<L4SubScene1_Drag>("Ribbon2In", kNewRibbonHint);
}

Sequence L4Scene1::FinalRibbon2_Wait() {
  play("Put6Sound");
  co_await wait(0.03);

  hide("Ribbon2In");
  show("FinalRibbon2");
  DepthMaskL.deactivate();
  co_await wait(0.24);

  co_await closePopUp("PopUpEndParticle1", "PopUp2", 0.97, 0.9, Ease::Linear);
  find("Perfume1").setSprite(resourceSprite("Perfume1Res"));
  co_await wait(0.16);

  SubScene1.deactivate();
  co_await wait(0.07);

  // SubScene2 is still active here; On_SubScene3 turns it off after the switch.
  armNext([this] { On_SubScene3(); });
}

}  // namespace tv
