// The child brushes out a lipstick's case, spoons wax into a bowl and melts it in the oven.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"

namespace tv {
namespace {

// Leads from a worn lipstick case to melted wax, with taps, a counted brushing and drags that each
// start the next sequence. setUpBaking registers them all, and a sequence makes an object live
// only when its turn comes. The spoon is used twice, and SR1Check and SR2Check tell its drag
// callback which job is on. Bar2 and Bar2DM are shared too: they show progress for the brush and
// later for the oven. OvenDoorOpen_btn ends the chain by awaiting bringFlower.
const Hint kCapHint{"CapPU5Ind", "CapPU5Anim"};
const Hint kBrushHint{"CleanBrushPU5Ind", "CleanBrushPU5Anim"};
const Hint kScoopHint{"SpoonPU5Ind", "SpoonPU5Anim"};
const Hint kSpoonfulHint{"SpoonBowlInd", "SpoonBowlID"};
const Hint kBowlHint{"BowlInPU5Ind", "BowlInPU5ID"};
const Hint kShutDoorHint{"OvenDoorInd", "OvenDoorID"};
const Hint kTimerHint{"Buttonback1Ind", "Buttonback1ID"};
const Hint kHeatHint{"Buttonback2Ind", "Buttonback2ID"};
const Hint kOpenDoorHint{"OvenDoorOpenInd", "OvenDoorOpenID"};

constexpr Vec2 kBrushRest{1.52, -2.04};
constexpr Rect kOverPot = Rect::spanning(0.397, 1.607, 1.17, 2.412);
constexpr Rect kOverBowl = Rect::spanning(-1.722, 1.68, -0.598, 0.885);
constexpr Rect kInOven = Rect::spanning(-1.545, 0.93, -0.896, 0.722);

// The timer winds back while the marker crosses the bar.
struct BakingStage {
  float markerX;
  float markerSeconds;
  float timerAngle;
  float timerSeconds;
  // Separate from the two durations, so a stage may hand over before its marker has arrived, as
  // the last one does.
  double thenWait;
};
// The timer starts from the -180 set in ButtonFront1_Btn and goes through -120, -80 and -40 to 0.
// The waits add up to 5.77 seconds and so cover the 5 seconds that the wax takes to melt.
constexpr std::array<BakingStage, 4> kBakingStages{{{0.0816, 1.4, -120, 1.55, 1.55},
                                                    {1.58, 1.4, -80, 1.55, 1.55},
                                                    {2.58, 1.4, -40, 1.55, 1.55},
                                                    {4.83, 1.6, 0, 1.1, 1.12}}};

}  // namespace

void L3Scene1::setUpBaking(Fields& fields) {
  LSPU5 = fields.object("LSPU5");
  BowlBLiq2React = fields.object("BowlBLiq2React");
  bind("LSPU5Cap_Btn", &L3Scene1::LSPU5Cap_Btn);
  bind("OvenDoor_Btn", &L3Scene1::OvenDoor_Btn);
  bind("ButtonFront1_Btn", &L3Scene1::ButtonFront1_Btn);
  bind("ButtonFront2_Btn", &L3Scene1::ButtonFront2_Btn);
  bind("OvenDoorOpen_btn", &L3Scene1::OvenDoorOpen_btn);

  const StrokeTool brush{Rect::spanning(-0.178, 0.53, 0.345, 1.245), kBrushHint,
                         "BagCleaningSound"};
  rule<L3SubScene5_Drag>("CleaningBrushPU5", brush.rule(Bar2, Bar2DM));
  // Milestones and fades pair up by position, so the lists need the same length: at 7 strokes the
  // stain goes to 0.8, at 17 to 0.6, at 28 to 0.3 and at 36 to 0. The count ends at 40, a few
  // strokes after the stain is gone, and then the brush leaves.
  helper6 = strokeCounter({.tool = fields.object("CleaningBrushPU5"),
                           .milestones = {7, 17, 28, 36},
                           .fades = {{{"LSEliquidPU5"}, {0.8, 0.6, 0.3, 0}}},
                           .endCount = 40,
                           .sound = brush.sound,
                           .rest = kBrushRest,
                           .then = [this] { CleaningBrush_PU5(); }});

  // With SR1Check the spoon looks for the pot, with SR2Check for the bowl, and with neither a drag
  // does nothing. The place is tested during the drag, so the spoon acts as soon as it gets there,
  // without being let go.
  const auto carrySpoon = [this](const Object& spoon) {
    if (SR1Check) {
      spoon.setOrder(19);
      kScoopHint.hide();
      if (!kOverPot.contains(spoon.position())) return;
      // The drag ends before the sequence starts; further drag calls over the pot would otherwise
      // start it again and pull the spoon off its path.
      endDrag(spoon);
      Spoon_Wait();
    } else if (SR2Check) {
      kSpoonfulHint.hide();
      if (!kOverBowl.contains(spoon.position())) return;
      endDrag(spoon);
      BowlSpoon_Wait();
    }
  };
  rule<L3SubScene5_Drag>("SpoonPU5",
                         {.drag = carrySpoon, .release = [] { setOrder(20, "SpoonPU5"); }});

  const auto carryBowl = [this] {
    BowlBLiq2React.activate();
    kBowlHint.hide();
  };
  rule<L3SubScene5_Drag>("BowlBLiq2In", {.drag = carryBowl,
                                         .target = kInOven,
                                         .drop = [this] { BowlOven_Wait(); },
                                         .release = [this] { BowlBLiq2React.deactivate(); }});
}

// The white box carries the worn things off, and the kitchen opens.
Sequence L3Scene1::PopUp5_fun() {
  co_await wait(0.25);

  find("WhiteBox").moveLocal({7.07, -3.28}, 0.54, Ease::Linear);
  co_await wait(0.58);

  hide("cream1", "cream2", "L2", "L8", "L7");
  SubScene4.deactivate();
  SubScene5.activate();
  co_await wait(1.05);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp5", 1, 1);

  activate(LSPU5, DepthMaskL);
  arrive(LSPU5, kFlowerCaseRest, 0.56);
  co_await wait(0.59);

  armTap("CapPU5", kCapHint);
}

// The cap flies off, and the case comes close to be brushed out.
Sequence L3Scene1::LSPU5Cap_Btn() {
  takeTap("CapPU5", kCapHint);
  // The masks are on only while something leaves on their side: this one for the cap, which flies
  // up to y 7.54, and DepthMaskR for the case, which goes out to x 6.5.
  DepthMaskU.activate();
  co_await wait(0.17);

  DepthMaskR.activate();
  find("CapPU5").moveLocal({0.0117, 7.54}, 0.49, Ease::Linear);
  co_await wait(0.55);

  LSPU5.moveLocal({6.5, kFlowerCaseRest.y}, 0.54, Ease::Linear);
  co_await wait(0.58);

  deactivate(DepthMaskR, DepthMaskU);
  find("LSEmptyPU5").scaleTo({1, 1}, 1);
  co_await wait(1.1);

  arrive("CleaningBrushPU5", kBrushRest, 0.54);
  co_await wait(0.57);

  kBrushHint.show();
  armStrokes<L3SubScene5_Drag>(helper6);
}

// The clean case makes way for a pot of wax, a bowl and a spoon.
Sequence L3Scene1::CleaningBrush_PU5() {
  co_await wait(0.1);

  // The oven uses the same marker later, so it is put back once the brushing is over.
  resetMarker();
  co_await wait(0.06);

  co_await sendAway("CleaningBrushPU5", kBrushRest.y, {0.5, 0.35, 0.4}, {6.05, 0.5, 0.56});

  DepthMaskR.activate();
  find("LSEmptyPU5").moveLocal({6.72, -0.323}, 0.52, Ease::Linear);
  co_await wait(0.54);

  DepthMaskR.deactivate();
  co_await wait(0.8);

  arrive("BowlLSliquid", {0, 0}, 0.5);
  co_await wait(0.55);

  arrive("SpoonPU5", {1.66, -1.7}, 0.5);
  co_await wait(0.53);

  // Set before the offer, so that the first drag already finds its job.
  SR1Check = true;
  offer<L3SubScene5_Drag>("SpoonPU5", kScoopHint);
}

// The spoon digs in, and the pot leaves.
Sequence L3Scene1::Spoon_Wait() {
  co_await wait(0.05);

  find("SpoonPU5").moveLocal({1.66, 2.35}, 0.05, Ease::Linear);
  co_await wait(0.1);

  playTween("SpoonID");
  co_await wait(0.8);

  pauseTween("SpoonID");
  show("LBLiquid");
  hide("LBLiquid1");
  co_await wait(0.12);

  setOrder(22, "SpoonPU5");
  // The wax sorts above the spoon, and stays above it when a release puts the spoon at 20.
  setOrder(23, "LBLiquid");
  co_await sendAway("LiquidBowl", 1.63, {-0.245, 0.35, 0.43}, {6.36, 0.52, 0.55});

  // The flags change with no co_await after the offer, so the next drag already goes by the bowl
  // and not by the pot.
  offer<L3SubScene5_Drag>("SpoonPU5", kSpoonfulHint);
  SR1Check = false;
  SR2Check = true;
}

// The wax plops into the bowl, and the oven comes.
Sequence L3Scene1::BowlSpoon_Wait() {
  co_await wait(0.05);

  find("SpoonPU5").moveLocal({0.71, 0.56}, 0.2, Ease::Linear);
  co_await wait(0.2);

  show("BowlLiquid");
  hide("LBLiquid");
  play("PlaceSound6");
  find("BowlLiquid").moveLocal({0.01, -0.335}, 0.24, Ease::Linear);
  co_await wait(0.15);

  co_await sendAway("SpoonPU5", 0.56, {-0.24, 0.35, 0.43}, {6.96, 0.52, 0.58});

  DepthMaskR.activate();
  // Both flags are now off, and carrySpoon ignores the spoon from here on.
  SR2Check = false;
  co_await sendAway("BowlBackPU5", -0.27, {-0.6, 0.35, 0.43}, {7.77, 0.52, 0.58});

  DepthMaskR.deactivate();
  DepthMaskL.activate();
  arrive("Oven", {-0.04, 0.05}, 0.53);
  co_await wait(0.59);

  arrive("BowlBLiq2In", {1.55, -2.12}, 0.53);
  co_await wait(0.56);

  offer<L3SubScene5_Drag>("BowlBLiq2In", kBowlHint);
}

Sequence L3Scene1::BowlOven_Wait() {
  BowlBLiq2React.deactivate();
  play("PlaceSound6");
  co_await wait(0.05);

  hide("BowlBLiq2In", "BowlFLiq2In", "BowlLiqIn");
  show("BowlBLiq2", "BowlFLiq2", "BowlLiq");
  co_await wait(0.15);

  armTap("OvenDoor", kShutDoorHint);
}

Sequence L3Scene1::OvenDoor_Btn() {
  takeTapSilently("OvenDoor", kShutDoorHint);
  play("OvenDoorClose");
  co_await wait(0.05);

  find("OvenDoor").rotate(0, 0.8, Ease::Linear);
  co_await wait(0.8);

  find("BowlBLiq2In").moveLocal({-0.247, -0.977}, 0);
  co_await wait(0.1);

  armTap("ButtonFront1", kTimerHint);
}

Sequence L3Scene1::ButtonFront1_Btn() {
  takeTap("ButtonFront1", kTimerHint);
  co_await wait(0.05);

  find("ButtonFront1").rotate(-180, 1, Ease::Linear);
  co_await wait(1.05);

  armTap("ButtonFront2", kHeatHint);
}

// The oven glows and the wax melts.
Sequence L3Scene1::ButtonFront2_Btn() {
  const Object knob = find("ButtonFront2");
  takeTapSilently(knob, kHeatHint);
  co_await wait(0.12);

  knob.rotate(90, 1, Ease::Linear);
  co_await wait(1.05);

  play("OvenOPSound", "OvenSteam");
  activate(Bar2, Bar2DM);
  find("OvenGlow").fade(1, 0.8);
  find("MeltedWax").fade(1, 5, Ease::Linear);
  // The solid wax sinks to nothing over the same 5 seconds in which the melted wax appears. Both
  // run on while the loop below moves the marker and the timer.
  find("BowlLiq").scaleY(0, 5, Ease::Linear);
  for (const BakingStage& stage : kBakingStages) {
    Bar2DM.moveLocalX(stage.markerX, stage.markerSeconds);
    find("ButtonFront1").rotate(stage.timerAngle, stage.timerSeconds, Ease::Linear);
    co_await wait(stage.thenWait);
  }

  stop("OvenOPSound", "OvenSteam");
  find("OvenGlow").fade(0, 0.6);
  knob.rotate(0, 0.4, Ease::Linear);
  // The last marker move takes 1.6 seconds but its stage waits only 1.12. These 0.6 make it 1.72,
  // so the marker arrives before the bar is hidden.
  co_await wait(0.6);

  deactivate(Bar2, Bar2DM);
  co_await wait(0.05);

  resetMarker();
  // The door takes a second tap with another handler. The string has to match the name bound in
  // setUpBaking, or the tap won't reach OvenDoorOpen_btn.
  armTapAgain("OvenDoor", kOpenDoorHint, "OvenDoorOpen_btn");
}

Sequence L3Scene1::OvenDoorOpen_btn() {
  takeTapSilently("OvenDoor", kOpenDoorHint);
  co_await wait(0.05);

  DepthMaskL.deactivate();
  play("OvenDoorOpen");
  // The door hangs open at -104 about x; 0, set in OvenDoor_Btn, is shut.
  find("OvenDoor").rotate(Turn{-104, 0, 0}, 0.8, Ease::Linear);
  co_await wait(1.15);

  find("Oven").moveLocal({-6.73, 0.05}, 0.53, Ease::Linear);
  co_await wait(0.63);

  co_await bringFlower();
}

}  // namespace tv
