// The child puts the new puff together, shuts it in its kit and puts two face powders away.
#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {
namespace {

const Hint kTopHint{"puffUperPartInd", "puffUperPartAnim"};
const Hint kRibbonHint{"puffStripInd", "puffStripAnim"};
const Hint kPuffHint{"FinalPuffInInd", "FinalPuffInAnim"};
const Hint kCapHint{"FinalCapInd", "FinalCapAnim"};

// They go into the drawer one after the other.
const TraySet kFacePowders{.hint = {"FPDrawerInd", "FPDrawerAnim"},
                           .pieces = {{.step = "DrawerKit1_fun",
                                       .item = "FPKit1",
                                       .seat = "FPKit1Drawer",
                                       .outline = "FPKit1React",
                                       .sound = "OBDrawerSound"},
                                      {.step = "DrawerKit2_fun",
                                       .item = "FPKit2",
                                       .seat = "FPKit2Drawer",
                                       .outline = "FPKit2React",
                                       .sound = "KitDropSound"}},
                           .oneByOne = true};

}  // namespace

void L2Scene1S::setUpPuffFinishing() {
  rule<L2PU5Drag>("puffUperPart",
                  hintedDrag(kTopHint, "PuffInnerClothCut", [this] { PuffUperPart_Wait(); }));
  rule<L2PU5Drag>("puffStrip",
                  fromTray(kRibbonHint, "puffStripCompR", [this] { PuffStripComp_Wait(); }));
  rule<L2PU5Drag>("FinalPuffIn",
                  fromTray(kPuffHint, "FinalPuffReact", [this] { FinalPuff_Wait(); }));
  rule<L2PU5Drag>("FPKit1CapFinal",
                  hintedDrag(kCapHint, "FPKit1Cap", [this] { FPFinalCap_Wait(); }));
  trayRules<L2PU5Drag>(kFacePowders, count3, [this] { PopUp6(); });
}

// The two discs come back.
Sequence L2Scene1S::offerPuffTop() {
  find("PuffInnerClothCut").moveLocal({-0.16, 0.8}, 0.47, Ease::Linear);
  co_await wait(0.5);

  find("puffUperPart").moveLocal({1.08, -1.43}, 0.4, Ease::Linear);
  co_await wait(0.43);

  offer<L2PU5Drag>("puffUperPart", kTopHint);
}

// The plush lies on the foam.
Sequence L2Scene1S::PuffUperPart_Wait() {
  Panel_Sound();
  co_await wait(0.06);

  hide("puffUperPart", "PuffInnerClothCut");
  show("PuffInnerComp");
  co_await wait(0.12);

  arrive("puffStrip", {1.38, -1.68}, 0.4);
  co_await wait(0.43);

  offer<L2PU5Drag>("puffStrip", kRibbonHint);
}

// The puff has its ribbon, and the kit comes back for it.
Sequence L2Scene1S::PuffStripComp_Wait() {
  const Object puff = find("PuffComplete");
  const Object kit = find("FacePowderKit1");
  Panel_Sound();
  co_await wait(0.06);

  hide("puffStrip", "PuffInnerComp");
  puff.show();
  co_await wait(0.12);

  co_await sendAway(puff, 0.95, {-0.69, 0.35, 0.43}, {6.71, 0.5, 0.54});

  kit.moveLocal({6.88, 0.13}, 0);
  hide("FPKit1Cap2");
  kit.moveLocal({0.01, 0.13}, 0.44, Ease::Linear);
  co_await wait(0.53);

  arrive("FinalPuffIn", {1.19, -1.67}, 0.44);
  co_await wait(0.47);

  offer<L2PU5Drag>("FinalPuffIn", kPuffHint);
}

// The puff lies in the kit.
Sequence L2Scene1S::FinalPuff_Wait() {
  play("Select1Sound");
  co_await wait(0.06);

  hide("FinalPuffIn");
  show("finalPuffFP");
  co_await wait(0.1);

  arrive("FPKit1CapFinal", {1.19, -1.49}, 0.44);
  co_await wait(0.47);

  offer<L2PU5Drag>("FPKit1CapFinal", kCapHint);
}

// The kit is shut, and a tray brings it to the drawer with another.
Sequence L2Scene1S::FPFinalCap_Wait() {
  play("Select1Sound");
  co_await wait(0.06);

  hide("FPKit1CapFinal", "finalPuffFP", "FPKit1PuffDamage");
  show("FPKit1Cap");
  co_await wait(0.23);

  co_await closePopUp("PopUpEndParticle5", "PopUp5", 1.04);
  find("barFPPU5").moveLocal({-0.13, -2.818}, 0.4, Ease::Linear);
  co_await wait(0.42);

  kFacePowders.offer<L2PU5Drag>();
}

// The empty tray leaves.
Sequence L2Scene1S::PopUp6() {
  co_await wait(0.2);

  find("barFPPU5").moveLocal({7.3667, -2.818}, 0.4, Ease::Linear);
  co_await wait(0.51);

  SubScene5.deactivate();
  armNext([this] { On_SubScene6(); });
}

}  // namespace tv
