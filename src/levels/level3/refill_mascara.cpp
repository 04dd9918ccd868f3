// The child tries the empty mascara on paper, refills it, tries it again and shelves three new
// ones.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"

namespace tv {

// One try of the mascara, on a sheet of paper of its own.
struct L3Scene1::Trial {
  // Scene names, looked up with find whenever a step needs the object.
  const char* paper;
  const char* brush;
  const char* line;
  // Points to the controller's member that holds this line's x scale, so one drawLine can serve
  // both trials while each keeps its own length.
  float L3Scene1::*length;
  Hint hint;
  double beforeBrush;  // the pause between the paper's arrival and the brush's

  // Its rows, which may point into the controller.
  static const Trial kEmpty, kFull;
};

namespace {

const Hint kCapHint{"MacaraCapInd", "MacaraCapID"};
const Hint kBottleHint{"BtlPU6Ind", "BtlPU6ID"};
const TraySet kMascaras{{"BarMacara1Ind", "BarMacara1ID"},
                        {{"BarMascara1_fun", "BarPU6Macara1", "PU6Mascara1"},
                         {"BarMascara2_fun", "BarPU6Macara2", "PU6Mascara2"},
                         {"BarMascara3_fun", "BarPU6Macara3", "PU6Mascara3"}},
                        "OBDrawerSound"};

constexpr Rect kOverPaper = Rect::spanning(-0.86, 0.74, 0.02, 0.91);
constexpr Rect kOverTube = Rect::spanning(-0.262, 0.258, 1.06, 1.346);

// One step of the line: how much is added to its x scale, and how long that takes.
struct Growth {
  float by;
  double seconds;
};
// The nine steps add up to 1.25 in 1.0 s. With the 0.1 s head start in drawLine, the line is
// finished 1.1 s into the brush's 1.3 s sweep, so a change here has to stay within the sweep.
constexpr std::array<Growth, 9> kLineGrowth{{{0.2, 0.1},
                                             {0.2, 0.1},
                                             {0.1, 0.1},
                                             {0.1, 0.1},
                                             {0.1, 0.1},
                                             {0.15, 0.1},
                                             {0.1, 0.2},
                                             {0.2, 0.1},
                                             {0.1, 0.1}}};

}  // namespace

const L3Scene1::Trial L3Scene1::Trial::kEmpty{
    "Paper1PU6",   "BrushMascaraLine1",           "MascaraLine1",
    &L3Scene1::y3, {"BrushML1Ind", "BrushML1ID"}, 0.4};

const L3Scene1::Trial L3Scene1::Trial::kFull{
    "Paper2PU6",   "BrushMascaraLine2",           "MascaraLine2",
    &L3Scene1::y4, {"BrushML2Ind", "BrushML2ID"}, 0.1};

// Registers both taps, the three drags and the tray. The drags are used in the order first brush,
// bottle, second brush, and each is offered only by the sequence that brings it in.
void L3Scene1::setUpMascaraRefill() {
  bind("MascaraCap_fun", &L3Scene1::MascaraCap_fun);
  bind("CapMascara_btn", &L3Scene1::CapMascara_btn);

  rule<L3SubScene6_Drag>(Trial::kEmpty.brush, hintedDrag(Trial::kEmpty.hint, kOverPaper,
                                                         [this] { MascaraLine1_Wait(); }));
  rule<L3SubScene6_Drag>("BottleBackPU6", outlinedDrag(kBottleHint, "BottlePlace", kOverTube,
                                                       [this] { BottlePU6_Wait(); }));
  rule<L3SubScene6_Drag>(Trial::kFull.brush, hintedDrag(Trial::kFull.hint, kOverPaper,
                                                        [this] { MascaraLine2_Wait(); }));

  trayRules<L3SubScene6_Drag>(kMascaras, count10, [this] { Panels_fun(); });
}

// Serves two caps with one hint: the washing ends by offering the first, and the refill offers the
// second.
void L3Scene1::offerMascaraCap(const char* cap) { armTap(cap, kCapHint); }

// The loose cap is exchanged for the one on the mascara before it slides off to the right, leaving
// room for the first sheet of paper.
Sequence L3Scene1::MascaraCap_fun() {
  takeTap("MascaraPU6Cap", kCapHint);
  co_await wait(0.1);

  hide("MascaraPU6Cap");
  show("MascaraFullCap");
  co_await wait(0.1);

  co_await sendAway(MascaraPU6, kMascaraRest.y, {-0.93, 0.35, 0.43}, {6.32, 0.52, 0.58});
  co_await bringPaper(Trial::kEmpty);
}

// The trial is taken by value, so the coroutine keeps its own copy across the waits. Paper comes
// first, then the right mask goes off, then the brush arrives and can be dragged.
Sequence L3Scene1::bringPaper(Trial trial) {
  find(trial.paper).moveLocal({-0.1, 0.47}, 0.62, Ease::Linear);
  co_await wait(0.62);

  DepthMaskR.deactivate();
  co_await wait(trial.beforeBrush);

  arrive(trial.brush, {1.22, -1.45}, 0.5);
  co_await wait(0.53);

  offer<L3SubScene6_Drag>(trial.brush, trial.hint);
}

// The lashes appear behind the sweeping brush.
Sequence L3Scene1::drawLine(Trial trial) {
  const Object brush = find(trial.brush);
  co_await wait(0.05);

  brush.moveLocal({-1.97, 0.49}, 0.25, Ease::Linear);
  co_await wait(0.25);

  // Only 0.1 s of the 1.3 s sweep is waited for here, so the line grows while the brush is still
  // moving.
  brush.moveLocal({1.49, 0.49}, 1.3, Ease::Linear);
  co_await wait(0.1);

  // A reference to the controller's own member: the length stays there after the sequence ends,
  // and nothing here sets it back before growing it.
  float& length = this->*trial.length;
  for (const Growth& growth : kLineGrowth) {
    length += growth.by;
    // The target is the running total, not the step: starting from 0, the first three targets
    // would be 0.2, 0.4 and 0.5.
    find(trial.line).scaleX(length, static_cast<float>(growth.seconds));
    co_await wait(growth.seconds);
  }
}

// drawLine returns about 0.2 s before the brush's sweep is over, and the first pause covers that
// rest. The brush then leaves at the height where bringPaper had put it, and the paper follows
// behind the right mask.
Sequence L3Scene1::clearPaper(Trial trial) {
  co_await wait(0.45);

  co_await sendAway(trial.brush, -1.45, {-0.02, 0.35, 0.43}, {6.32, 0.52, 0.52});

  DepthMaskR.activate();
  co_await wait(0.1);

  find(trial.paper).moveLocal({7.63, 0.47}, 0.52, Ease::Linear);
  co_await wait(0.52);
}

// The line is a poor one, so the mascara comes back open to be refilled.
Sequence L3Scene1::MascaraLine1_Wait() {
  co_await drawLine(Trial::kEmpty);
  co_await clearPaper(Trial::kEmpty);
  co_await wait(0.08);

  // The cap is taken off while the mascara is still out at the right, so it comes back already
  // open.
  hide("MascaraFullCap");
  // It first overshoots its rest to x -1.26 and then settles back.
  MascaraPU6.moveLocal({-1.26, kMascaraRest.y}, 0.35, Ease::Linear);
  co_await wait(0.45);

  MascaraPU6.moveLocal(kMascaraRest, 0.52, Ease::Linear);
  co_await wait(0.52);

  DepthMaskR.deactivate();
  co_await wait(0.04);

  arrive("BottleBackPU6", {1.4801, -1.72}, 0.5);
  co_await wait(0.54);

  offer<L3SubScene6_Drag>("BottleBackPU6", kBottleHint);
}

// kPouring is shared so that the bottle leaves at the height at which it was tipped.
Sequence L3Scene1::BottlePU6_Wait() {
  constexpr Vec2 kPouring{1.080076, 2.436057};
  co_await wait(0.05);

  tipOver("BottleBackPU6", kPouring, 113.456);
  co_await wait(0.27);

  // The bottle's fading and the tube's filling both take 1.5 s, so the ink seems to pass from one
  // to the other.
  co_await pour("BottleParticles", "WaterS", {0.1, 1.3}, [] {
    find("BottlePU6Water").fade(0, 1.5);
    find("InkInTube").scaleY(1, 1.5, Ease::Linear);
  });
  co_await wait(0.1);

  co_await sendAway("BottleBackPU6", kPouring.y, {-0.57, 0.35, 0.44}, {6.29, 0.52, 0.52});

  DepthMaskR.activate();
  co_await wait(0.06);

  show("MascaraPU6Cap2");
  find("MascaraPU6Cap2").moveLocal({-0.01, 1.779}, 0.6, Ease::Linear);
  co_await wait(0.64);

  offerMascaraCap("MascaraPU6Cap2");
}

Sequence L3Scene1::CapMascara_btn() {
  takeTap("MascaraPU6Cap2", kCapHint);
  co_await wait(0.1);

  // A short squeeze: down to 0.9 and back in 0.1 s each. The 0.4 s wait includes the way back and
  // leaves a rest of 0.3 s before the caps are exchanged.
  MascaraPU6.scaleTo({0.9, 0.9}, 0.1);
  co_await wait(0.1);

  MascaraPU6.scaleTo({1, 1}, 0.1);
  co_await wait(0.4);

  hide("MascaraPU6Cap2");
  show("MascaraFullCap");
  co_await wait(0.4);

  DepthMaskR.activate();
  MascaraPU6.moveLocal({6.32, kMascaraRest.y}, 0.54, Ease::Linear);
  co_await wait(0.63);

  co_await bringPaper(Trial::kFull);
}

// Now the line is rich: the mascara takes its bow, and the tray comes.
Sequence L3Scene1::MascaraLine2_Wait() {
  co_await drawLine(Trial::kFull);

  // The smile is not waited for; it fades in during the first pause of clearPaper.
  find("PortraitSmile").fade(1, 0.2);
  co_await clearPaper(Trial::kFull);
  co_await wait(0.1);

  show("MascaraBow");
  MascaraPU6.moveLocal({-0.25, kMascaraRest.y}, 0.52, Ease::Linear);
  find("MascaraGlow").scaleTo({1, 1}, 1);
  co_await wait(2);

  co_await celebrate("PopUpEndParticle6");

  deactivate(SubScene6, DepthMaskR, DepthMaskL, DimScreen);
  co_await wait(1.1);

  find("BarPU6Macara").moveLocal({0.02, -3.22}, 0.61, Ease::Linear);
  co_await wait(0.65);

  // The tray's 0.61 s slide is over before its mascaras can be dragged.
  kMascaras.offer<L3SubScene6_Drag>();
}

}  // namespace tv
