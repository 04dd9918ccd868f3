// The child bins the rubbish, puts the tools back, and sprays four heaps of foam on the table.

#include <array>

#include "interaction/carry.h"
#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level1/scene1_script.h"

namespace tv {

struct Scene1Script::Scrap {
  const char* step;
  const char* name;
  const char* circle;
  int restingOrder;
  const char* sound;
};

struct Scene1Script::StrayTool {
  const char* step;
  const char* name;
  const char* circle;
  int restingOrder;
  const char* outline;
  const char* inPlace;
};

namespace {

struct FoamSpot {
  const char* step;
  const char* foam;
  Hint hint;
  Vec2 sprayFrom;
};

constexpr std::array<Scene1Script::Scrap, 5> kRubbish{{
    {"Cap_Wait", "cap1", "circleIndC1", 4, "OBBoxSound"},
    {"cap2_Wait", "cap2", "circleIndC2", 5, "OBBoxSound"},
    {"CottonBud_Wait", "CottonBud", "circleIndCB", 4, "OBBoxSound"},
    {"DirtyTissue1_Wait", "DirtyTissue1", "circleIndDT", 4, "SelectSound"},
    {"DirtyTissue2_Wait", "DirtyTissue2", "circleIndDT2", 4, "SelectSound"},
}};

constexpr std::array<Scene1Script::StrayTool, 3> kTools{{
    {"tweezer_Wait", "tweezer", "circleIndTweezer", 4, "Box2tweezerReact", "Box2tweezer"},
    {"curler_Wait", "curler", "circleIndCurler", 6, "Box2CurlerReact", "Box2Curler"},
    {"lipPencil_Wait", "lipPencil", "circleIndPencil", 6, "bhLipPencilReact", "bhLipPencil"},
}};

const std::array<FoamSpot, 4> kFoamSpots{{
    {"LiqBubble1_Wait", "bubble1", {"Bubble1ind", "AnimBubble1"}, {-2.34, -0.36}},
    {"LiqBubble2_Wait", "bubble2", {"Bubble2ind", "AnimBubble2"}, {-0.989, 0.648}},
    {"LiqBubble3_Wait", "bubble3", {"Bubble3ind", "AnimBubble3"}, {-1.49, -1.81}},
    {"LiqBubble4_Wait", "bubble4", {"Bubble4ind", "AnimBubble4"}, {0.116, 0.028}},
}};

const Rect kBinMouth = Rect::spanning(0.903, 1.91, -1.862, -1.645);
const Vec2 kBottleRest{-0.64, -0.9};
constexpr int kHeldOrder = 13;
// The rubbish's rings breathe in and out, smaller and quicker than those of things that are kept.
constexpr Pulse kRubbishPulse{.scale = 0.6F, .seconds = 0.46F, .loop = Loop::Yoyo};

void offerBottle(const FoamSpot& spot) { offer<L1PU9CleanDrag>("liquidBottleClean", spot.hint); }

}  // namespace

void Scene1Script::setUpClearing() {
  for (const Scrap& scrap : kRubbish) {
    const Carry carry{scrap.circle, "DustbinArrow", scrap.restingOrder, kHeldOrder, "DustBA"};
    DragRule scrapRule = carry.to(kBinMouth, [this, &scrap] { Rubbish_Wait(scrap); });
    scrapRule.press = [&scrap] { hide(scrap.circle); };
    rule<L1PU9CleanDrag>(scrap.name, scrapRule);
  }

  for (const StrayTool& tool : kTools) {
    const Carry carry{tool.circle, tool.outline, tool.restingOrder, kHeldOrder};
    rule<L1PU9CleanDrag>(tool.name,
                         {.press = [&tool] { hide(tool.circle); },
                          .drag = [carry](const Object& held) { carry.hold(held); },
                          .target = tool.outline,
                          .drop = [this, &tool] { Tool_Wait(tool); },
                          .release = [carry](const Object& held) { carry.putDown(held); }});
  }

  rule<L1PU9CleanDrag>("liquidBottleClean", {.drag = [this](const Object& bottle) {
                         if (!DropTarget(kFoamSpots.at(a6).foam).holds(bottle)) return;
                         endDrag(bottle);
                         LiqBubble_Wait();
                       }});
}

Sequence Scene1Script::OnCleaning() {
  co_await switchSubScene(SceneName::L1Subscene_2);

  find("dustbin").moveLocal({-0.9266, -1.334}, 0.5, Ease::Linear);
  co_await wait(0.51);

  for (const Scrap& scrap : kRubbish) {
    pulse(scrap.circle, kRubbishPulse);
    makeDraggable<L1PU9CleanDrag>(scrap.name);
  }
}

// The bin swells and swallows a scrap.
Sequence Scene1Script::Rubbish_Wait(Scrap row) {
  traceStep(row.step);
  const Object scrap = find(row.name);
  const Object bin = find("dustbin");
  co_await wait(0.05);

  scrap.scaleTo({0.8, 0.8}, 0.02);
  co_await wait(0.02);

  show("dustbin-front");
  bin.scaleTo({0.72, 0.72}, 0.3);
  scrap.moveLocal({-0.95, -0.457}, 0.14, Ease::Linear);
  co_await wait(0.14);

  scrap.setOrder(11);
  scrap.rotate(-63.875, 0.2, Ease::Linear);
  co_await wait(0.2);

  co_await dropInto(scrap, bin, {{-0.95, -1.164}, 0.25, 0.6647329, row.sound});

  hide(scrap, "dustbin-front");
  if (++b7 == 5) DustBinOut();
}

Sequence Scene1Script::DustBinOut() {
  co_await wait(0.2);

  find("dustbin").moveLocal({4.4, -1.334}, 0.58, Ease::Linear);
  co_await wait(0.62);

  for (const StrayTool& tool : kTools) {
    pulse(tool.circle);
    makeDraggable<L1PU9CleanDrag>(tool.name);
  }
}

Sequence Scene1Script::Tool_Wait(StrayTool tool) {
  traceStep(tool.step);
  play("PutSound6");
  co_await wait(0.02);

  hide(tool.outline, tool.name);
  show(tool.inPlace);
  if (++b8 == 3) LiquidBtlClean();
}

Sequence Scene1Script::LiquidBtlClean() {
  co_await wait(0.12);

  find("liquidBottleClean").moveLocal(kBottleRest, 0.52, Ease::Linear);
  co_await wait(0.52);

  offerBottle(kFoamSpots.front());
}

// The bottle tips over its spot and leaves foam there. After the last, it makes way for the cloth.
Sequence Scene1Script::LiqBubble_Wait() {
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
  if (&spot != &kFoamSpots.back()) {
    co_await wait(0.48);

    offerBottle(kFoamSpots.at(++a6));
    co_return;
  }
  co_await wait(0.52);

  bottle.moveLocal({3.67, -0.9}, 0.5, Ease::Linear);
  co_await wait(0.55);

  find("DustingClothClean").moveLocal({-0.59, -0.96}, 0.53, Ease::Linear);
  co_await wait(0.53);

  DustHelper = true;
  makeDraggable<L1PU9CleanDrag2>("DustingClothClean");
}

}  // namespace tv
