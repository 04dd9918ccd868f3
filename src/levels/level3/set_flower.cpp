// The child drops a flower into the case, pours the melted wax over it, twists the new lipstick up
// and sets five new things on the table.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"
#include "levels/level3/mixing.h"

namespace tv {
namespace {

const Hint kTweezersHint{"FlowerPickerInd", "FlowerPickerID"};
const Hint kFlowerHint{"LSFlowerInd", "LSFlowerID"};
const Hint kPourHint{"BowlLSLiqInd", "BowlLSLiqID"};
const Hint kCapHint{"CapOpenInd", "CapOpenID"};
const Hint kTwistHint{"LSPU5Ind", "LSPU5ID"};
const TraySet kKits{{"KitsScene5Bar1Ind", "KitsScene5Bar1ID"},
                    {{"Kit1Scene5Bar_fun", "Kit1Scene5Bar", "Kit1Scene5"},
                     {"Kit2Scene5Bar_fun", "Kit2Scene5Bar", "Kit2Scene5"},
                     {"Kit3Scene5Bar_fun", "Kit3Scene5Bar", "Kit3Scene5"},
                     {"Kit4Scene5Bar_fun", "Kit4Scene5Bar", "Kit4Scene5"},
                     {"Kit5Scene5Bar_fun", "Kit5Scene5Bar", "Kit5Scene5"}},
                    "OBDrawerSound"};

}  // namespace

// Registers three drags that follow one another: dropping the tweezers offers the second pair with
// the flower, dropping that leads to the bowl of wax, and the bowl's drop leads to the cap.
// Nothing is offered yet.
void L3Scene1::setUpFlowerSetting() {
  bind("CapOpen_Btn", &L3Scene1::CapOpen_Btn);
  bind("LipstickFront_Btn", &L3Scene1::LipstickFront_Btn);
  setUpSway(LSPU5CompFlip_fun, "LSPU5CompFlip_fun", {"LSPU5CapFront"});

  rule<L3SubScene5_Drag>("FlowerPicker",
                         hintedDrag(kTweezersHint, Rect::spanning(1.134, 1.89, -0.772, 0.214),
                                    [this] { FlowerPicker_Wait(); }));
  rule<L3SubScene5_Drag>("FlowerPicker2", outlinedDrag(kFlowerHint, "FlowerPlace",
                                                       Rect::spanning(-0.4, 0.38, 0.371, 0.535),
                                                       [this] { LSFlower_Wait(); }));
  rule<L3SubScene5_Drag>(
      "BowlLSLiq", outlinedDrag(kPourHint, "PourerPlace", Rect::spanning(-0.61, 0.6, 0.467, 0.733),
                                [this] { BowlLSLiq_Wait(); }));

  trayRules<L3SubScene5_Drag>(kKits, count8, [this] { WhiteBox3_fun(); });
}

// The clean case comes back with a flower beside it.
Sequence L3Scene1::bringFlower() {
  // The wax and the flower are switched before the case arrives, so it comes in looking clean.
  hide("OldWax");
  show("LSFlower");
  // The case goes a little past its rest, to x -1.02, and the next move brings it back.
  arrive(LSPU5, {-1.02, kFlowerCaseRest.y}, 0.36);
  co_await wait(0.44);

  LSPU5.moveLocal(kFlowerCaseRest, 0.43, Ease::Linear);
  co_await wait(0.49);

  arrive("FlowerPicker", {1.25, -1.5}, 0.5);
  co_await wait(0.53);

  offer<L3SubScene5_Drag>("FlowerPicker", kTweezersHint);
}

// The empty tweezers and the lying flower are replaced by a second pair that holds one. Orders are
// set before the new sprites show, with the flower at 23 just in front of the tweezers at 22.
Sequence L3Scene1::FlowerPicker_Wait() {
  play("Select2Sound");
  setOrder(22, "FlowerPicker2");
  setOrder(23, "PickLSFlower");
  hide("FlowerPicker", "LSFlower");
  show("FlowerPicker2", "PickLSFlower");
  co_await wait(0.08);

  offer<L3SubScene5_Drag>("FlowerPicker2", kFlowerHint);
}

// The flower falls into the case, which comes close for the pouring.
Sequence L3Scene1::LSFlower_Wait() {
  const Object tweezers = find("FlowerPicker2");
  const Object flower = find("PickLSFlower");
  // Dropping from 23 to 18 puts the flower behind the tweezers, which stay at 22, before it falls.
  flower.setOrder(18);
  play("flowerDropSound");
  co_await wait(0.05);

  tweezers.moveLocal({0.09, 0.64}, 0.2, Ease::Linear);
  co_await wait(0.2);

  flower.moveLocal({-0.1517553, -0.89}, 0.3, Ease::Linear);
  co_await wait(0.3);

  // The falling flower is exchanged for the one that belongs to the case where it lands. The
  // tweezers then step left before they leave to the right.
  flower.hide();
  show("FlowerInCase");
  tweezers.moveLocal({-1.06, 0.64}, 0.3, Ease::Linear);
  co_await wait(0.36);

  DepthMaskD.activate();
  tweezers.moveLocal({6.1, 0.64}, 0.5, Ease::Linear);
  co_await wait(0.55);

  // Growth and move share the same 1 s, and the bowl comes only after both; BowlLSLiq_Wait
  // reverses them once the wax is in.
  LSPU5.scaleTo({1.5, 1.5}, 1);
  LSPU5.moveLocal({0.09, -1.28}, 1, Ease::Linear);
  co_await wait(1.15);

  arrive("BowlLSLiq", {1.99, -1.2}, 0.5);
  co_await wait(0.54);

  offer<L3SubScene5_Drag>("BowlLSLiq", kPourHint);
}

// The wax rises round the flower, and the cap comes down while it sets.
Sequence L3Scene1::BowlLSLiq_Wait() {
  const Object cap = find("CapPU5");
  co_await wait(0.05);

  tipOver("BowlLSLiq", {1.08, 1.43}, 52.43);
  co_await wait(0.27);

  play("BowlPU5Particle", "PourSound");
  co_await wait(0.1);

  // Counted from the start of the sound, the bowl empties from 0.1 to 1.3 s and the wax rises from
  // 0.28 to 1.28 s. The sound stops at 1.23 s, and the 0.33 s after it lets both finish before the
  // bowl leaves.
  find("BowLSLiq").scaleTo({0, 0}, 1.2);
  co_await wait(0.18);

  find("lipstick-upper").scaleTo({1, 1}, 1);
  co_await wait(0.95);

  stop("BowlPU5Particle", "PourSound");
  co_await wait(0.33);

  co_await sendAway("BowlLSLiq", 1.43, {-0.18, 0.3, 0.4}, {6, 0.52, 0.65});

  LSPU5.scaleTo({1, 1}, 1);
  LSPU5.moveLocal(kFlowerCaseRest, 1, Ease::Linear);
  co_await wait(1.12);

  // The lower mask has been on since the tweezers left in LSFlower_Wait and goes off only when the
  // case is back at its rest.
  DepthMaskD.deactivate();
  cap.moveLocal({0.01175538, 1.04}, 0.74, Ease::Linear);
  co_await wait(0.78);

  // The handler is given by name, which has to match the one bound in setUpFlowerSetting.
  armTapAgain(cap, kCapHint, "CapOpen_Btn");
  cap.setPressedScale(0.87);
}

// With the cap gone, the wax and the flower give way to the finished lipstick, which stays down
// until the front is tapped.
Sequence L3Scene1::CapOpen_Btn() {
  takeTap("CapPU5", kCapHint);
  co_await wait(0.1);

  hide("CapPU5");
  co_await wait(0.04);

  hide("lipstick-upper", "FlowerInCase");
  show("LSPU5LSInner");
  armTap("LSFrontPU5", kTwistHint);
}

// The twist is started without being awaited, so it runs alongside the sway.
Sequence L3Scene1::LipstickFront_Btn() {
  takeTap("LSFrontPU5", kTwistHint);
  co_await wait(0.05);

  LSPU5CompFlip_fun.start();
  InnerLSPU5_up();
}

// The new lipstick twists up; the pop-up closes and the tray comes.
Sequence L3Scene1::InnerLSPU5_up() {
  find("LSPU5LSInner").moveLocal({0.01, 1.556}, 1.5, Ease::Linear);
  co_await wait(1.3);

  // The twist has 0.2 s left here; the glow's 0.63 s wait covers it before the pop-up closes.
  LSPU5CompFlip_fun.stopped = true;
  find("LipstickGlow").scaleTo({1, 1}, 0.6);
  co_await wait(0.63);

  co_await closePopUp("PopUpEndParticle5", "PopUp5", 1.05);
  co_await wait(0.2);

  find("KitsScene5Bar").moveLocal({0.02, -3.22}, 0.61, Ease::Linear);
  co_await wait(0.65);

  setOrder(9, "M1");
  kKits.offer<L3SubScene5_Drag>();
}

// Handed to the tray rules as their continuation. It slides the tray out to the right and then
// arms the step to the next subscene.
Sequence L3Scene1::WhiteBox3_fun() {
  co_await wait(0.12);

  find("KitsScene5Bar").moveLocal({7.39, -3.22}, 0.55, Ease::Linear);
  co_await wait(0.63);

  armNext([this] { On_SubScene6(); });
}

}  // namespace tv
