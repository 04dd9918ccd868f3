// The child cleans out an old blue lipstick and, once the pink one is cooked, pours that into the
// case, engraves it and closes it.

#include <fmt/format.h>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"
#include "levels/level3/mixing.h"

namespace tv {
namespace {

const Hint kCapHint{"BlueLSCapInd", "BlueLSCapAnim"};
const Hint kBrushHint{"CBrushPU3Ind", "CBrushPU3Anim"};
const Hint kBowlHint{"MixtureBowlInd", "MixtureBowlAnim"};
const Hint kEngraverHint{"DesignStickInd", "DesignStickAnim"};
const Hint kTwistHint{"PinkLSFrontInd", "PinkLSFrontAnim"};

// The empty case and the pink lipstick that replaces it use the same local x, so their rises and
// falls are vertical and the exchange shows no sideways jump.
constexpr float kCaseX = 0.1017554;
constexpr Vec2 kBrushRest{1.59, -2.06};
constexpr Vec2 kEngraverRest{1.33, -1.21};
// Given to armStrokes and to the marker resets of the engraving; the cleaning task leaves this
// argument out.
constexpr float kEngraverMarkerX = -0.09;

}  // namespace

// Registers the handlers, drags and counters without starting any of them. Each is armed or
// offered later by the sequence that brings its tool in, and each counter's `then` starts the
// sequence that follows.
void L3Scene1::setUpRefilling(Fields& fields) {
  LSEmptyPU3 = fields.object("LSEmptyPU3");
  PinkLSPU3 = fields.object("PinkLSPU3");
  bind("BlueLSCap", &L3Scene1::BlueLSCap);
  bind("PinkLSFront_btn", &L3Scene1::PinkLSFront_btn);
  setUpSway(LSPU3CompFlip_fun, "LSPU3CompFlip_fun", {"InnerLSFrontCap"});

  const StrokeTool brush{Rect::spanning(0.064, 0.94, 0.92, 1.36), kBrushHint, "BagCleaningSound"};
  rule<L3SubScene3_Drag>("CleaningBrushPU3", brush.rule(Bar2, Bar2DM));
  // Alphas pair with milestones by position: the liquid fades to 0.8 at stroke 7, 0.6 at 17, 0.3
  // at 28 and 0 at 36, so it is gone four strokes before the task ends at 40.
  helper2 = strokeCounter({.tool = fields.object("CleaningBrushPU3"),
                           .milestones = {7, 17, 28, 36},
                           .fades = {{{"LSEmpty3Liq"}, {0.8, 0.6, 0.3, 0}}},
                           .endCount = 40,
                           .sound = brush.sound,
                           .rest = kBrushRest,
                           .then = [this] { CleaningBrush_PU3(); }});

  rule<L3SubScene3_Drag>("BowlFinalMix",
                         hintedDrag(kBowlHint, Rect::spanning(-0.941, 0.867, 0.069, 1.119),
                                    [this] { BowlFinalMix_Wait(); }));

  const StrokeTool engraver{Rect::spanning(-0.09, 0.3, 1.36, 1.63), kEngraverHint};
  rule<L3SubScene3_Drag>("DesignStick", engraver.rule(Bar2, Bar2DM));
  // Here the alphas rise, so the design shows at 0.3 from stroke 7 and is complete at 44, before
  // the end at 48.
  helper9 = strokeCounter({.tool = fields.object("DesignStick"),
                           .pace = kFineStrokes,
                           .milestones = {7, 23, 35, 44},
                           .fades = {{{"LSDesign"}, {0.3, 0.5, 0.7, 1}}},
                           .endCount = 48,
                           .rest = kEngraverRest,
                           .then = [this] { LSDesign_Wait(); }});
}

// The cap flies off, and the old lipstick comes close and gives way to its empty case.
Sequence L3Scene1::BlueLSCap() {
  const Object cap = find("BlueLSCap");
  const Object lipstick = find("BlueLipstick");
  takeTap(cap, kCapHint);
  // The upper mask is on only for the cap's exit. The 0.57 s wait outlasts the 0.45 s flight, so
  // the mask goes off after the cap has stopped.
  DepthMaskU.activate();
  co_await wait(0.1);

  cap.moveLocal({kCaseX, 0.16}, 0.17, Ease::Linear);
  co_await wait(0.17);

  cap.moveLocal({kCaseX, 6.21}, 0.45, Ease::Linear);
  co_await wait(0.57);

  DepthMaskU.deactivate();
  lipstick.scaleTo({1.4, 1.35}, 0.7);
  lipstick.moveLocal({0.1, -1.78}, 0.7, Ease::Linear);
  co_await wait(0.7);

  // The parts of the empty case fade in at the place the old lipstick has just moved to, and the
  // last wait of 1.4 s matches their fade.
  for (const char* part : {"LSEmptyPU3", "LSEmpty3Liq", "LSEmptyCapC"}) find(part).fade(1, 1.4);
  hide(lipstick, cap);
  DepthMaskD.deactivate();
  co_await wait(1.4);

  DepthMaskR.deactivate();
  arrive("CleaningBrushPU3", kBrushRest, 0.45);
  co_await wait(0.48);

  kBrushHint.show();
  // Strokes are armed last, after the brush has had time to arrive and its hint is up.
  armStrokes<L3SubScene3_Drag>(helper2);
}

// The clean case sinks out of sight to wait for its filling.
Sequence L3Scene1::CleaningBrush_PU3() {
  co_await wait(0.1);

  resetMarker();
  co_await wait(0.06);

  // The counter's end step has already put the brush back at its rest, and it is sent off at that
  // same height.
  co_await sendAway(helper2.tool, kBrushRest.y, {0, 0.35, 0.4}, {6.01, 0.5, 0.62});

  activate(DepthMaskD, DepthMaskR);
  LSEmptyPU3.moveLocal({kCaseX, -4.33}, 0.7, Ease::Linear);
  co_await wait(0.74);

  // The case is switched off, not discarded: bringCaseBack turns the same object on again after
  // the cooking.
  deactivate(LSEmptyPU3, DepthMaskD, DepthMaskR);
  co_await bringStove();
}

// Reverses the parking in CleaningBrush_PU3, so it has to run after it: the case rises from y
// -4.33 to -0.96 with the lower mask on, and only then is the bowl brought and offered.
Sequence L3Scene1::bringCaseBack() {
  activate(DepthMaskD, LSEmptyPU3);
  LSEmptyPU3.moveLocal({kCaseX, -0.96}, 0.52, Ease::Linear);
  co_await wait(0.53);

  DepthMaskD.deactivate();
  co_await wait(0.05);

  arrive("BowlFinalMix", {1.44, -2.17}, 0.45);
  co_await wait(0.48);

  offer<L3SubScene3_Drag>("BowlFinalMix", kBowlHint);
}

// The case is filled and sinks, and comes up again as a whole pink lipstick.
Sequence L3Scene1::BowlFinalMix_Wait() {
  co_await wait(0.05);

  tipOver("BowlFinalMix", {-1.28, 1.62}, -48.184);
  co_await wait(0.24);

  co_await pour("PinkMixParticle", "PourSound", {0.25, 1.5},
                [] { find("LSPinkFill").fade(1, 1.5); });
  co_await wait(0.08);

  // The y of 1.62 repeats the one given to tipOver above; change both together.
  co_await sendAway("BowlFinalMix", 1.62, {-1.94, 0.35, 0.43}, {7.05, 0.52, 0.52});

  // The pink lipstick is switched on before the case sinks but starts to rise only when the case
  // is off, so the two are not seen changing places.
  activate(DepthMaskD, PinkLSPU3);
  LSEmptyPU3.moveLocal({kCaseX, -4.48}, 0.52, Ease::Linear);
  co_await wait(0.62);

  LSEmptyPU3.deactivate();
  find("PinkLipstickPu3").moveLocal({kCaseX, -1.34}, 0.46, Ease::Linear);
  co_await wait(0.55);

  find("PinkLipstickPu3").scaleTo({1.470577, 1.470577}, 0.5);
  co_await wait(0.54);

  arrive("DesignStick", kEngraverRest, 0.46);
  co_await wait(0.5);

  kEngraverHint.show();
  armStrokes<L3SubScene3_Drag>(helper9, kEngraverMarkerX);
}

// Runs as the engraving counter's `then`. It sends the engraver away, takes the lipstick from its
// enlarged 1.47 back to scale 1 while its holder moves for the same 1.1 s, and leaves it waiting
// for a tap.
Sequence L3Scene1::LSDesign_Wait() {
  co_await wait(0.12);

  resetMarker(kEngraverMarkerX);
  co_await sendAway(helper9.tool, kEngraverRest.y, {0.34, 0.36, 0.46}, {6.43, 0.53, 0.59});

  find("PinkLipstickPu3").scaleTo({1, 1}, 1.1);
  PinkLSPU3.moveLocal({0.09, -0.67}, 1.1, Ease::Linear);
  co_await wait(1.2);

  resetMarker(kEngraverMarkerX);
  armTap("PinkLSFront", kTwistHint);
}

// InnerLSPU3_up is started but not awaited, so this sequence ends while the sway and the twist run
// side by side.
Sequence L3Scene1::PinkLSFront_btn() {
  takeTap("PinkLSFront", kTwistHint);
  co_await wait(0.05);

  LSPU3CompFlip_fun.start();
  InnerLSPU3_up();
}

// The lipstick twists down and gets its cap. Behind the pop-up, the racks have filled.
Sequence L3Scene1::InnerLSPU3_up() {
  find("PinkLSInner").moveLocal({-0.006, 0.02}, 1.5, Ease::Linear);
  co_await wait(1.3);

  // The sway is told to stop 1.3 s into the 1.5 s twist; the 0.2 s wait covers the rest of it.
  LSPU3CompFlip_fun.stopped = true;
  co_await wait(0.2);

  DepthMaskU.activate();
  co_await wait(0.4);

  find("PinkLSCap").moveLocal({0.09, 0.67}, 0.6, Ease::Linear);
  co_await wait(0.6);

  deactivate(DepthMaskU, DepthMaskD);
  co_await wait(0.25);

  co_await closePopUp("PopUpEndParticle3", "PopUp3", 1.1);
  // The left rack starts at place 4 and the right one at 1, which gives BoxKit1L4 to BoxKit1L9 and
  // BoxKit1R1 to BoxKit1R9.
  for (int place = 4; place <= 9; ++place) show(fmt::format("BoxKit1L{}", place));
  for (int place = 1; place <= 9; ++place) show(fmt::format("BoxKit1R{}", place));
  co_await wait(0.27);

  armNext([this] { On_SubScene4(); });
}

}  // namespace tv
