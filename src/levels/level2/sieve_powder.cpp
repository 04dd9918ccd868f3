// The child sieves a kit's crushed powder, pours it back, sets it with a spray and stores three
// kits.
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {

namespace {

// Carries the powder from broken crumbs to a finished kit, with each step ending in the tap or
// drag that starts the next. setUpPowder registers those links first: a drop over the sifter box
// or the kit starts the matching sequence. Helpers shared by several steps tip a vessel, fade the
// spray's drops and fire one squirt. FPPanel_Wait closes the pop-up and offers the tray of kits,
// and PopUp7_fun then clears the scene and arms the step to On_SubScene7.
constexpr int kDimOrder = 13;
// fadeDrops builds the names FacePowderDrop1 to FacePowderDrop9 from this, so the scene needs an
// object for each number.
constexpr int kDropCount = 9;
// The heap's scale after each press; the jar's level is 1 minus it. The number of entries is the
// number of presses.
constexpr std::array<float, 2> kHeapAfterPress{0.5, 0};
constexpr Vec2 kPresserRest{1.44, -1.56};
// Shares its x with kPresserDown, so the stroke is straight up and down, 1.07 units long.
constexpr Vec2 kPresserUp{-0.22, 3.19};
constexpr Vec2 kPresserDown{-0.22, 2.12};

const Hint kClosedKitHint{"KitCPCapInd", "KitCPCapAnim"};
const Hint kOpenKitHint{"KitCPInd", "KitCPAnim"};
const Hint kCrumbsHint{"InCPowderInd", "InCrushedPAnim"};
const Hint kPresserHint{"CrushPPresserInd", "CrushPPresserAnim"};
const Hint kMixBoxHint{"MixBoxOpenInd", "MixBoxOpenAnim"};
const Hint kFinePowderHint{"MixBackInd", "MixBackAnim"};
const Hint kSprayHint{"SprayInd", "SprayAnim"};
const Hint kLidHint{"PU6CPCapInd", "PU6CPCapAnim"};
// setUpPowder makes the drag rules from this set and FPPanel_Wait offers the same one, so the
// names can't drift apart.
const TraySet kKits{{"FP2Kit1Ind", "FP2Kit1Anim"},
                    {{"FPkit1_fun", "FP2Kit1", "FP2Kit1Drawer"},
                     {"FPkit2_fun", "FP2Kit2", "FP2Kit2Drawer"},
                     {"FPkit3_fun", "FP2Kit3", "FP2Kit3Drawer"}},
                    "OBDrawerSound"};

// The turn starts 0.07 seconds into a 0.22-second move, so the vessel tips while it still travels.
// The sequence ends at 0.32 seconds, when both are over, and the caller can start the powder at
// once. It serves the pan of crumbs and the jug alike.
Sequence tipToPour(Object vessel) {
  vessel.moveLocal({-1.93, 2.53}, 0.22, Ease::Linear);
  co_await wait(0.07);

  vessel.rotate(-47.55F, 0.25, Ease::Linear);
  co_await wait(0.25);
}

void fadeDrops(float alpha, float seconds) {
  for (int drop = 1; drop <= kDropCount; ++drop) {
    find("FacePowderDrop" + std::to_string(drop)).fade(alpha, seconds);
  }
}

// Holds the pressed cap for 0.35 seconds while the drops fade to the given alpha, then puts the
// raised cap back.
Sequence squirt(float dropAlpha) {
  hide("SprayCap1");
  show("SprayCap2");
  play("SpraySound");
  co_await wait(0.15);

  fadeDrops(dropAlpha, 0.2);
  co_await wait(0.2);

  show("SprayCap1");
  hide("SprayCap2");
}

}  // namespace

void L2Scene1S::setUpPowder(Fields& fields) {
  KitFinaEmpty = fields.object("KitFinaEmpty");
  bind("FPKit1Cap_fun", &L2Scene1S::FPKit1Cap_fun);
  bind("KitCrushedP_fun", &L2Scene1S::KitCrushedP_fun);
  bind("MixPBack_Wait", &L2Scene1S::MixPBack_Wait);

  const Rect overBox = Rect::spanning(-1.14, 0.94, 0.67, 1.66);
  const Rect overKit = Rect::spanning(-1.67, 1.39, 0.04, 1.24);
  rule<L2PU6Drag>("CPowderIn", hintedDrag(kCrumbsHint, overBox, [this] { CPMixture_Wait(); }));
  rule<L2PU6Drag>("CrushPPresser",
                  hintedDrag(kPresserHint, overBox, [this] { PowderPresse_Wait(); }));
  rule<L2PU6Drag>("MixBackIn",
                  hintedDrag(kFinePowderHint, overKit, [this] { FinalPowderFP_Wait(); }));
  rule<L2PU6Drag>("SprayBack", hintedDrag(kSprayHint, overKit, [this] { SprayPU6_Wait(); }));
  rule<L2PU6Drag>("PU6CPCap", fromTray(kLidHint, "KitFCapReact", [this] { FPPanel_Wait(); }));
  trayRules<L2PU6Drag>(kKits, b1, [this] { PopUp7_fun(); });
}

Sequence L2Scene1S::On_SubScene6() {
  co_await switchSubScene(SceneName::L2Subscene_2);

  SubScene6.activate();
  co_await wait(0.12);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp6", 1, 1.1);

  armTap("KitCPCapFinal", kClosedKitHint);
  co_await wait(0.05);

  find("KitCPCapFinal").setColliderSize({3.584661, 1.85064});
}

// The lid comes off and shows the powder in pieces.
Sequence L2Scene1S::FPKit1Cap_fun() {
  const Object lid = find("KitCPCap");
  takeTap("KitCPCapFinal", kClosedKitHint, "Select1Sound");
  hide("KitCPCapFinal", "KitCPCapWear");
  lid.show();
  co_await wait(0.07);

  lid.scaleX(1.1, 0.3);
  co_await wait(0.3);

  lid.scaleX(1, 0.2);
  co_await wait(0.1);

  lid.moveLocal({-0.2202987, 2.13}, 0.3, Ease::Linear);
  co_await wait(0.4);

  co_await sendAway(lid, 2.13, {-0.65, 0.3, 0.37}, {7, 0.5, 0.53});

  armTap("KitCrushedPowder", kOpenKitHint);
}

// The kit makes way for the sifter jar, and its pan comes back on its own.
Sequence L2Scene1S::KitCrushedP_fun() {
  const Object kit = find("KitCrushedPowder");
  takeTap(kit, kOpenKitHint, "Select1Sound");
  co_await wait(0.07);

  kit.moveLocal({7.1, -0.45}, 0.43, Ease::Linear);
  co_await wait(0.47);

  arrive("PowderMixBox", {-0.22, 0.8671}, 0.45);
  co_await wait(0.47);

  arrive("CPowderIn", {1.64, -1.81}, 0.4);
  co_await wait(0.42);

  offer<L2PU6Drag>("CPowderIn", kCrumbsHint);
}

// The crumbs are tipped onto the sifter.
Sequence L2Scene1S::CPMixture_Wait() {
  const Object emptyPan = find("CPowderInEmpty");
  co_await wait(0.07);

  co_await tipToPour(find("CPowderIn"));

  play("CPowderPart", "PowderSound");
  co_await wait(0.17);

  // The powder fades in over the same 1.2 seconds in which the crumbs shrink to nothing, so the
  // one seems to turn into the other. A change to one time needs the other and the wait to follow.
  find("MixBoxPowder").fade(1, 1.2);
  find("CPowderInCrumbs").scaleTo({0, 0}, 1.2, Ease::Linear);
  co_await wait(1.2);

  // The empty pan takes the place of the full one before that is hidden, and it alone makes the
  // exit.
  emptyPan.show();
  hide("CPowderIn");
  stop("CPowderPart", "PowderSound");
  co_await wait(0.1);

  co_await sendAway(emptyPan, 2.55, {-2.19, 0.3, 0.37}, {6.02, 0.5, 0.53});

  arrive("CrushPPresser", kPresserRest, 0.42);
  co_await wait(0.44);

  offer<L2PU6Drag>("CrushPPresser", kPresserHint);
}

// Two presses push the heap through the sifter.
Sequence L2Scene1S::PowderPresse_Wait() {
  const Object presser = find("CrushPPresser");
  show("TamperShadow");  // so that it is seen lifted over the sifter, not floating
  co_await wait(0.07);

  presser.moveLocal(kPresserUp, 0.2, Ease::Linear);
  // The first pass leaves the heap at 0.5 and raises the level to 0.5; the second leaves 0 and
  // raises it to 1. The wait at the top lets the presser finish rising. The waits of a pass add up
  // to 0.8 seconds, so the scaling begun in the first is just over when the second starts its own.
  for (const float heapLeft : kHeapAfterPress) {
    co_await wait(0.2);

    presser.moveLocal(kPresserDown, 0.4, Ease::Linear);
    co_await wait(0.4);

    play("PresserSound", "CrushPParticles");
    co_await wait(0.2);

    stop("CrushPParticles");
    find("MixBoxPowder").scaleTo(Vec2{heapLeft}, 0.8);
    find("MixBoxLevel").scaleY(1 - heapLeft, 0.8);
    presser.moveLocal(kPresserUp, 0.2, Ease::Linear);
  }
  co_await wait(0.4);

  presser.moveLocal(kPresserRest, 0.2, Ease::Linear);
  hide("TamperShadow");
  co_await wait(0.27);

  co_await sendAway(presser, -1.56, {0.24, 0.4, 0.49}, {5.94, 0.44, 0.46});

  armTap("PowderMixBox", kMixBoxHint);
}

// The sifter comes off the jar of fine powder, which leaves; the empty kit and a jug of the powder
// come in.
Sequence L2Scene1S::MixPBack_Wait() {
  const Object openBox = find("PowderMixBack");
  takeTap("PowderMixBox", kMixBoxHint, "PanelSound");
  co_await wait(0.12);

  hide("PowderMixBox", "MixBoxSifted");
  openBox.show();
  co_await wait(0.12);

  co_await sendAway(openBox, 0.78, {-0.68, 0.35, 0.43}, {7.2, 0.5, 0.52});

  KitFinaEmpty.activate();
  co_await wait(0.2);

  find("KitCFinalEmpty").moveLocal({0.01, -0.39}, 0.5, Ease::Linear);
  co_await wait(0.525);

  arrive("MixBackIn", {1.53, -2.08}, 0.4);
  co_await wait(0.42);

  offer<L2PU6Drag>("MixBackIn", kFinePowderHint);
}

Sequence L2Scene1S::FinalPowderFP_Wait() {
  const Object jug = find("MixBackIn");
  co_await tipToPour(jug);

  play("MixPowderPart", "PowderSound");
  co_await wait(0.05);

  find("KitEmptyCPowder").fade(1, 1.7);
  co_await wait(1.7);

  stop("MixPowderPart", "PowderSound");
  co_await wait(0.11);

  co_await sendAway(jug, 2.53, {-2.16, 0.35, 0.42}, {6.27, 0.5, 0.53});

  arrive("SprayBack", {1.52, -1.57}, 0.47);
  co_await wait(0.49);

  offer<L2PU6Drag>("SprayBack", kSprayHint);
}

// Two squirts wet the loose powder, and it sets smooth.
Sequence L2Scene1S::SprayPU6_Wait() {
  const Object spray = find("SprayBack");
  spray.moveLocal({1.252, 1.185}, 0.23, Ease::Linear);
  co_await wait(0.24);

  spray.rotate(45, 0.3, Ease::Linear);
  co_await wait(0.3);

  co_await squirt(0.5);
  co_await wait(0.15);

  // The first squirt brings the drops to half strength, this one to full.
  co_await squirt(1);
  co_await wait(0.1);

  spray.rotate(0, 0.2, Ease::Linear);
  co_await wait(0.2);

  // A short move to the left, from x 1.252 to 0.43, is the run-up for the exit to the right.
  spray.moveLocal({0.43, 1.185}, 0.34, Ease::Linear);
  co_await wait(0.4);

  spray.moveLocal({5.66, 1.185}, 0.52, Ease::Linear);
  fadeDrops(0, 0.8);
  // The smooth powder fades in over the loose one, which is hidden only after the full 0.8
  // seconds, so the kit never looks empty in between.
  find("KitEmptyCPowderFinal").fade(1, 0.8);
  co_await wait(0.8);

  hide("KitEmptyCPowder");
  arrive("PU6CPCap", {1.29, -1.6}, 0.42);
  co_await wait(0.44);

  offer<L2PU6Drag>("PU6CPCap", kLidHint);
}

// The lid is on: the pop-up closes, and a tray brings three kits.
Sequence L2Scene1S::FPPanel_Wait() {
  play("Select1Sound");
  co_await wait(0.05);

  hide("PU6CPCap");
  // The same closed kit that opened the pop-up and was hidden in FPKit1Cap_fun; here it stands for
  // the finished one.
  show("KitCPCapFinal");
  hide("KitCrushedPowder", "KitCFinalEmptyCap");
  co_await wait(0.24);

  co_await closePopUp("PopUpEndParticle6", "PopUp6", 1.04);
  find("barF2PU6").moveLocal({-0.11, -2.818}, 0.44, Ease::Linear);
  co_await wait(0.42);

  kKits.offer<L2PU6Drag>();
}

Sequence L2Scene1S::PopUp7_fun() {
  co_await wait(0.1);

  find("barF2PU6").moveLocal({7.3667, -2.818}, 0.47, Ease::Linear);
  co_await wait(0.53);

  // The bar needs 0.47 seconds to leave and the wait gives it 0.53, so the scene goes off only
  // when the bar is away.
  SubScene6.deactivate();
  armNext([this] { On_SubScene7(); });
}

}  // namespace tv
