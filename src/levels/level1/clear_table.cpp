// The child bins the rubbish, puts the tools back, and sprays four heaps of foam on the table.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "interaction/packing.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

// Rubbish and tools share this drawing order while they are held; the bin's behindOrder of 11 lies
// below it.
constexpr int kHeldOrder = 13;

// One spray of foam. The name in foam serves twice, as the target the dragged bottle must reach
// and as the object shown once the bottle has tipped.
struct FoamSpot {
  const char* step;
  const char* foam;
  Hint hint;
  Vec2 sprayFrom;
};

// Each tool lies a moment where it was dropped, then stands in its place.
const Placing kTools{
    .heldOrder = kHeldOrder,
    .sound = "PutSound6",
    .things = {{"tweezer_Wait", "tweezer", "circleIndTweezer", "Box2tweezerReact", "Box2tweezer"},
               {"curler_Wait", "curler", "circleIndCurler", "Box2CurlerReact", "Box2Curler"},
               {"lipPencil_Wait", "lipPencil", "circleIndPencil", "bhLipPencilReact",
                "bhLipPencil"}},
    .settle = 0.02,
    .circleGoesOnPress = true};

// The rows stand in spraying order, and a6 is the index of the current one. LiquidBtlClean offers
// the front row without touching a6, so a6 has to be 0 by then; otherwise the hint would belong to
// one spot while the drag rule tested another.
const std::array<FoamSpot, 4> kFoamSpots{{
    {"LiqBubble1_Wait", "bubble1", {"Bubble1ind", "AnimBubble1"}, {-2.34, -0.36}},
    {"LiqBubble2_Wait", "bubble2", {"Bubble2ind", "AnimBubble2"}, {-0.989, 0.648}},
    {"LiqBubble3_Wait", "bubble3", {"Bubble3ind", "AnimBubble3"}, {-1.49, -1.81}},
    {"LiqBubble4_Wait", "bubble4", {"Bubble4ind", "AnimBubble4"}, {0.116, 0.028}},
}};

// The bottle slides in to this place and comes back to it after each spray.
const Vec2 kBottleRest{-0.64, -0.9};

// The bin swells and swallows each scrap.
const Packing kRubbish{.mouth = Rect::spanning(0.903, 1.91, -1.862, -1.645),
                       .guide = "DustbinArrow",
                       .heldOrder = kHeldOrder,
                       .hop = {.box = "dustbin",
                               .shrink = {{.scale = 0.8, .seconds = 0.02}},
                               .duckTo = 0.72,
                               .over = {-0.95, -0.457},
                               .riseSeconds = 0.14,
                               .behindOrder = 11,
                               .behindAt = Beat::Tipping,
                               .front = "dustbin-front",
                               .frontAt = Beat::Rising,
                               .landing = {{-0.95, -1.164}, 0.25, 0.6647329, "OBBoxSound"},
                               .keeps = false},
                       // The wrapper and the apple core lie lower until they are first let go.
                       .things = {{.step = "Cap_Wait",
                                   .item = "cap1",
                                   .circle = "circleIndC1",
                                   .angle = -63.875,
                                   .restingOrder = 4},
                                  {.step = "cap2_Wait",
                                   .item = "cap2",
                                   .circle = "circleIndC2",
                                   .angle = -63.875,
                                   .restingOrder = 5},
                                  {"CottonBud_Wait", "CottonBud", "circleIndCB", -63.875},
                                  {.step = "DirtyTissue1_Wait",
                                   .item = "DirtyTissue1",
                                   .circle = "circleIndDT",
                                   .angle = -63.875,
                                   .sound = "SelectSound"},
                                  {.step = "DirtyTissue2_Wait",
                                   .item = "DirtyTissue2",
                                   .circle = "circleIndDT2",
                                   .angle = -63.875,
                                   .sound = "SelectSound"}},
                       .guideTween = "DustBA",
                       .circleGoesOnPress = true};
// The rubbish's rings breathe in and out, smaller and quicker than those of things that are kept.
constexpr Pulse kRubbishPulse{.scale = 0.6F, .seconds = 0.46F, .loop = Loop::Yoyo};

void offerBottle(const FoamSpot& spot) { offer<L1PU9CleanDrag>("liquidBottleClean", spot.hint); }

}  // namespace

// The callbacks chain the stages: the rubbish leads to DustBinOut, which offers the tools, and the
// tools lead to LiquidBtlClean, which offers the bottle.
void Scene1Script::setUpClearing() {
  carryRules<L1PU9CleanDrag>(kRubbish, b7, [this] { DustBinOut(); });

  carryRules<L1PU9CleanDrag>(kTools, b8, [this] { LiquidBtlClean(); });

  // The rule reads a6 on each call, not at set-up, so it serves all four spots in turn. Reaching
  // the target is enough, without letting go; the drag is ended first because LiqBubble_Wait then
  // moves the bottle itself.
  rule<L1PU9CleanDrag>("liquidBottleClean", {.drag = [this](const Object& bottle) {
                         if (!DropTarget(kFoamSpots.at(a6).foam).holds(bottle)) return;
                         endDrag(bottle);
                         LiqBubble_Wait();
                       }});
}

Sequence Scene1Script::OnCleaning() {
  co_await switchSubScene(SceneName::L1Subscene_2);

  find("dustbin").moveLocal({-0.9266, -1.334}, 0.5, Ease::Linear);
  // Slightly longer than the slide, so that nothing is offered before the bin stands in its place.
  co_await wait(0.51);

  kRubbish.ringAndOffer<L1PU9CleanDrag>(kRubbishPulse);
}

Sequence Scene1Script::DustBinOut() {
  co_await wait(0.2);

  find("dustbin").moveLocal({4.4, -1.334}, 0.58, Ease::Linear);
  co_await wait(0.62);

  kTools.ringAndOffer<L1PU9CleanDrag>();
}

Sequence Scene1Script::LiquidBtlClean() {
  co_await wait(0.12);

  find("liquidBottleClean").moveLocal(kBottleRest, 0.52, Ease::Linear);
  co_await wait(0.52);

  offerBottle(kFoamSpots.front());
}

// The bottle tips over its spot and leaves foam there. After the last, it makes way for the cloth.
Sequence Scene1Script::LiqBubble_Wait() {
  // A reference into a constant array, so it stays valid across the waits and still means this
  // spray's row after a6 has moved on.
  const FoamSpot& spot = kFoamSpots.at(a6);
  const Object bottle = find("liquidBottleClean");
  traceStep(spot.step);
  spot.hint.hide();
  co_await wait(0.05);

  bottle.moveLocal(spot.sprayFrom, 0.1, Ease::Linear);
  co_await wait(0.1);

  bottle.rotate(44, 0.3, Ease::Linear);
  co_await wait(0.3);

  show(spot.foam);
  Panel_Sound();
  bottle.rotate(0, 0.24, Ease::Linear);
  co_await wait(0.27);

  bottle.moveLocal(kBottleRest, 0.45, Ease::Linear);
  // The rows are compared by address, which works only because spot is a reference. A copy would
  // never match the last row, and after the fourth spray at(4) would throw.
  if (&spot != &kFoamSpots.back()) {
    co_await wait(0.48);

    // Here a6 moves on, with the bottle back at rest and the next drag not yet possible. On the
    // first spray that is 0.05 + 0.1 + 0.3 + 0.27 + 0.48 = 1.2 seconds after the sequence began:
    // a6 goes from 0 to 1 and bubble2 is next. The last spray skips this and leaves a6 at 3.
    offerBottle(kFoamSpots.at(++a6));
    co_return;
  }
  co_await wait(0.52);

  bottle.moveLocal({3.67, -0.9}, 0.5, Ease::Linear);
  co_await wait(0.55);

  find("DustingClothClean").moveLocal({-0.59, -0.96}, 0.53, Ease::Linear);
  co_await wait(0.53);

  // The cloth can be dragged only once its slide is over.
  makeDraggable<L1PU9CleanDrag2>("DustingClothClean");
}

}  // namespace tv
