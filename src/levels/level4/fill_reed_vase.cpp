// The child unseals the vase, soaks three sticks in it, stands three new ones in it and ties a
// ribbon round its neck.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/item_picker.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

const Hint kTableHint{"Perfume7Ind", "Perfume7ID"};
const Hint kCapHint{"VaseCap1Ind", "VaseCap1ID"};
const Hint kKnifeHint{"KnifePU4Ind", "KnifePU4ID"};
const Hint kPliersHint{"PlierOpenInd", "PlierOpenID"};
const Hint kSoakHint{"VaseSticksInd", "VaseSticksID"};

// The dry sticks are counted in x and the new ones in x1. The two sets need separate counters, as
// both rules are set up together.
const TraySet kDrySticks{{"VaseStick1Ind", "VaseStick1ID"},
                         {{"VaseStick1_fun", "BarStick1", "VaseStick1"},
                          {"VaseStick2_fun", "BarStick2", "VaseStick2"},
                          {"VaseStick3_fun", "BarStick3", "VaseStick3"}}};
const TraySet kNewSticks{{"Vase2Stick1Ind", "Vase2Stick1ID"},
                         {{"Vase2Stick1_fun", "Bar2Stick1", "Vase2Stick1"},
                          {"Vase2Stick2_fun", "Bar2Stick2", "Vase2Stick2"},
                          {"Vase2Stick3_fun", "Bar2Stick3", "Vase2Stick3"}}};

// The knife may be dropped anywhere in here, and its cut in Knife_Wait, from -0.34 to 0.36 at
// height 0.57, stays inside.
constexpr Rect kSeal = Rect::spanning(-0.35, 0.385, 0.323, 0.641);
// Overlaps the seal between 0.59 and 0.641. That causes no mix-up, because the pliers are offered
// after the knife has left.
constexpr Rect kStopperKnob = Rect::spanning(-0.356, 0.375, 0.59, 0.862);

// Used to choose a design and again in RibbonTick_Btn to rebuild the path of its sprite, so both
// must agree.
constexpr const char* kRibbonFolder = "Ribbons/";
constexpr const char* kRibbonKey = "RibbonPP";

}  // namespace

// Binds the taps and sets the drags for the whole vase. Each set of sticks has its own counter and
// leads on when full: the dry ones to VaseStick_Btn, the new ones to RibbonPanel_fun.
void L4Scene1::setUpReedVase(Fields& fields) {
  Ribbon_prefab = fields.object("Ribbon_prefab");
  Ribbon_Panel = fields.object("Ribbon_Panel");
  RibbonTick = fields.object("RibbonTick");
  bind("Perfume7PU_fun", &L4Scene1::Perfume7PU_fun);
  bind("VaseCap1Btn_fun", &L4Scene1::VaseCap1Btn_fun);
  bind("VaseStick3_Btn", &L4Scene1::VaseStick3_Btn);
  bind("Ribbon_btn", &L4Scene1::Ribbon_btn);
  bind("RibbonTick_Btn", &L4Scene1::RibbonTick_Btn);

  rule<L4SubScene4_Drag>("KnifePU4", hintedDrag(kKnifeHint, kSeal, [this] { Knife_Wait(); }));
  rule<L4SubScene4_Drag>("PlierOpen",
                         hintedDrag(kPliersHint, kStopperKnob, [this] { PlierOpen_Wait(); }));
  trayRules<L4SubScene4_Drag>(kDrySticks, x, [this] { VaseStick_Btn(); });
  trayRules<L4SubScene4_Drag>(kNewSticks, x1, [this] { RibbonPanel_fun(); });
}

Sequence L4Scene1::On_SubScene4() {
  co_await switchSubScene(SceneName::L4Subscene_2);

  armTap("P7", kTableHint);
}

// SubScene4 is turned on a moment before its pop-up opens. It stays on after this task until
// PopUp5 turns it off.
Sequence L4Scene1::Perfume7PU_fun() {
  takeTap("P7", kTableHint);
  SubScene4.activate();
  co_await wait(0.07);

  co_await openPopUp("PopUp4", 0.97, 1.1);

  armTap("VaseCap1", kCapHint);
}

Sequence L4Scene1::VaseCap1Btn_fun() {
  takeTap("VaseCap1", kCapHint);
  co_await wait(0.05);

  // The cap is lifted up to 9.66 but not hidden. RibbonTick_Btn hides it at the end.
  find("VaseCap1").moveLocal({-0.005, 9.66}, 0.32, Ease::Linear);
  co_await wait(0.4);

  arrive("KnifePU4", {1.32, -1.66}, 0.54);
  co_await wait(0.58);

  offer<L4SubScene4_Drag>("KnifePU4", kKnifeHint);
}

// The knife runs along the seal, and makes way for the pliers.
Sequence L4Scene1::Knife_Wait() {
  const Object knife = find("KnifePU4");
  // Wherever the knife was dropped, it first goes to the left end of the seal, so the cut always
  // has the same path.
  knife.moveLocal({-0.34, 0.57}, 0.24, Ease::Linear);
  co_await wait(0.24);

  knife.moveLocal({0.36, 0.57}, 1.2, Ease::Linear);
  // The stopper moves for as long as the knife cuts, 1.2 seconds, and is paused when the cut ends.
  playTween("VaseCap2Zoom");
  co_await wait(1.2);

  pauseTween("VaseCap2Zoom");
  co_await wait(0.1);

  knife.moveLocal({1.32, -1.66}, 0.42, Ease::Linear);
  co_await wait(0.42);

  co_await sendAway(knife, -1.66, {0.16, 0.42, 0.5}, {6.55, 0.52, 0.59});

  arrive("PlierOpen", {0.68, -2.76}, 0.5);
  co_await wait(0.54);

  offer<L4SubScene4_Drag>("PlierOpen", kPliersHint);
}

// The pliers grip the stopper, rock it loose and carry it off.
Sequence L4Scene1::PlierOpen_Wait() {
  // Two objects play the pliers. PlierOpen is the one carried, and PlierClose takes its place once
  // it has reached the knob.
  const Object pliers = find("PlierClose");
  find("PlierOpen").moveLocal({0.01, 0.879}, 0.24, Ease::Linear);
  co_await wait(0.24);

  pliers.show();
  hide("PlierOpen");
  co_await wait(0.1);

  // Turns to 100.985, on to 105.42 with a small shift, and back to 100.985, which is the rocking.
  // The waits run slightly past the turns so that they do not overlap.
  pliers.rotate(100.985, 0.45, Ease::Linear);
  co_await wait(0.49);

  pliers.moveLocal({0.837, 1.052}, 0.4, Ease::Linear);
  pliers.rotate(105.42, 0.4, Ease::Linear);
  co_await wait(0.41);

  pliers.rotate(100.985, 0.45, Ease::Linear);
  co_await wait(0.48);

  // As the pliers pull away, the stopper in the vase is swapped for VaseCap2Plier, so it seems to
  // come out in their grip.
  hide("VaseCap2");
  show("VaseCap2Plier");
  pliers.moveLocal({1.155236, 1.618586}, 0.35, Ease::Linear);
  pliers.rotate(59.674, 0.35, Ease::Linear);
  play("CapSound");
  co_await wait(0.42);

  co_await sendAway(pliers, 1.6185867, {-0.05, 0.35, 0.44}, {7.14, 0.52, 0.6});

  find("SubScene4Bar").moveLocal({-0.04, -3.26}, 0.57, Ease::Linear);
  co_await wait(0.65);

  kDrySticks.offer<L4SubScene4_Drag>();
}

// The third stick alone is armed, and stands for all three: its tap hides VaseStick1 to VaseStick3
// together.
Sequence L4Scene1::VaseStick_Btn() {
  const Object stick = find("VaseStick3");
  co_await wait(0.1);

  find("SubScene4Bar").moveLocal({8.17, -3.26}, 0.58, Ease::Linear);
  co_await wait(0.62);

  armTap(stick, kSoakHint);
  co_await wait(0.02);

  // Gives that one stick a tap area of its own size, after it has been armed.
  stick.setColliderCentre({0.002861049, 0.3641958});
  stick.setColliderSize({0.3201544, 0.5733568});
}

// The soaked sticks rise clear of the neck and leave, and the new ones come.
Sequence L4Scene1::VaseStick3_Btn() {
  takeTap("VaseStick3", kSoakHint);
  co_await wait(0.15);

  // The dry sticks in the vase are swapped for wet ones in the same step. The lift and the slide
  // then move the wet sticks as a group.
  hide("VaseStick1", "VaseStick2", "VaseStick3");
  show("VWetS1", "VWetS2", "VWetS3");
  playTween("VWetSticksLift");
  co_await wait(0.3);

  find("VWetSticks").moveLocal({5.26, 0}, 0.54, Ease::Linear);
  co_await wait(0.63);

  find("SubScene4Bar2").moveLocal({-0.04, -3.26}, 0.57, Ease::Linear);
  co_await wait(0.65);

  kNewSticks.offer<L4SubScene4_Drag>();
}

Sequence L4Scene1::RibbonPanel_fun() {
  co_await wait(0.1);

  find("SubScene4Bar2").moveLocal({8.06, -3.26}, 0.58, Ease::Linear);
  co_await wait(0.66);

  Ribbon_Panel.activate();
}

// Replaces the last ribbon with a new copy and saves the design's name in the preferences, where
// RibbonTick_Btn finds it for the ribbon on the table. A later choice overwrites an earlier one.
void L4Scene1::Ribbon_btn() {
  const Design design = chooseDesign(kRibbonFolder);
  Obj_4 = replaceDesign(Ribbon_prefab, "Ribbon_Container");
  Obj_4.setSprite(design.sprite());
  Panel_Sound();
  preferences().setString(kRibbonKey, design.name);
  Obj_4.scaleTo({1.15, 1.15}, 0.6, Ease::OutBounce);
  wait4();
}

Sequence L4Scene1::wait4() {
  co_await wait(0.6);

  // Read after the wait, so the newest ribbon is the one that settles.
  Obj_4.scaleTo({1, 1}, 0.4, Ease::OutBounce);
  // The exchange sets p and gives back its old value. On the first choice that is false and the
  // tick appears. On later choices it is true and the tick is left as it is.
  if (!std::exchange(p, true)) RibbonTick.activate();
}

// The tick is shown by wait4 after a ribbon has been chosen, so Obj_4 and the saved name are set
// by the time it is tapped.
void L4Scene1::RibbonTick_Btn() {
  deactivate(Ribbon_Panel, RibbonTick);
  // Needs the panel to keep its nesting, as the marks are looked for under the first child of its
  // first child.
  clearMarks(Ribbon_Panel.child(0).child(0));
  // The ribbon is handed to the vase, since its panel has just been turned off.
  Obj_4.setParent(find("VaseBack"));
  hide("VaseCap1");
  find("PopUp4").scaleTo({0, 0}, 1.1);
  DimScreen.deactivate();

  // The plain bottle on the table gives way to the finished vase, built from separate parts and
  // wearing the chosen ribbon.
  hide("P7");
  show("Perfume7", "Perfume7S3", "Perfume7S2", "Perfume7S1", "Perfume7Front", "Perfume7Liq");
  const Object ribbon = find("Perfume7Rib");
  ribbon.setSprite(resourceSprite(kRibbonFolder + preferences().getString(kRibbonKey)));
  ribbon.show();
  Wait_RibbonTick();
}

// Waits out the 1.1 second shrink of the pop-up before the next part can be armed.
Sequence L4Scene1::Wait_RibbonTick() {
  co_await wait(1.15);

  armNext([this] { On_SubScene5(); });
}

}  // namespace tv
