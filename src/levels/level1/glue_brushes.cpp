// The child squeezes glue onto each of two snapped brushes and puts its handle back on.
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level1/scene1_script.h"

namespace tv {

struct Scene1Script::BrokenBrush {
  struct Squeeze {
    float growth;  // of the glue line's y scale
    float seconds;
    double thenWait;
  };

  std::string step;
  std::string bottle;
  Hint bottleHint;
  std::string bottleTarget;
  std::string squeezedBottle;  // takes the dragged bottle's place
  Vec2 topOfSplit;
  std::string glueLine;
  float Scene1Script::*glued;
  std::array<Squeeze, 6> squeezes;
  float bottleExitX;
  std::string piece;
  Hint pieceHint;
  std::string pieceTarget;

  // Its rows, which may point into the controller.
  static const BrokenBrush kFirst, kSecond;
};

namespace {

constexpr int kDimOrder = 13;
constexpr Vec2 kBottleRest{-1.26, -0.995};

const Hint kBrokenBrushHint{"BrokenBrush1Ind", "BB1Ind"};

}  // namespace

const Scene1Script::BrokenBrush Scene1Script::BrokenBrush::kFirst{
    .step = "GlueB1_Wait",
    .bottle = "glueBtl",
    .bottleHint = {"glueBtlInd", "GlueInd"},
    .bottleTarget = "glueBtlReact",
    .squeezedBottle = "glueBtl1",
    .topOfSplit = {-1.582, 1.94},
    .glueLine = "glue",
    .glued = &Scene1Script::y,
    .squeezes = {{{0.023, 0.1, 0.1},
                  {0.02, 0.1, 0.05},
                  {0.025, 0.1, 0.1},
                  {0.02, 0.1, 0.05},
                  {0.02, 0.1, 0.1},
                  {0.025, 0.07, 0.03}}},
    .bottleExitX = 4,
    .piece = "BrokeB1P2",
    .pieceHint = {"B1P2Ind", "IndB1P2"},
    .pieceTarget = "B1P2React"};

const Scene1Script::BrokenBrush Scene1Script::BrokenBrush::kSecond{
    .step = "GlueB2_Wait",
    .bottle = "glueBtlB2",
    .bottleHint = {"glueBtlIndB2", "GlueIndB2"},
    .bottleTarget = "glueBtlReactB2",
    .squeezedBottle = "glueBtl1B2",
    .topOfSplit = {-1.6, 1.72},
    .glueLine = "glueB2",
    .glued = &Scene1Script::y1,
    .squeezes = {{{0.02, 0.1, 0.05},
                  {0.02, 0.1, 0.1},
                  {0.02, 0.1, 0.1},
                  {0.02, 0.1, 0.05},
                  {0.02, 0.1, 0.1},
                  {0.025, 0.07, 0.03}}},
    .bottleExitX = 3.9,
    .piece = "BrokeB2P2",
    .pieceHint = {"B2P2Ind", "IndB2P2"},
    .pieceTarget = "B2P2React"};

void Scene1Script::setUpGluing(Fields& fields) {
  Panel4 = fields.object("Panel4");
  bind("BrokenB1_fun", &Scene1Script::BrokenB1_fun);

  const auto addRules = [this](const BrokenBrush* brush, Sequence (Scene1Script::*joined)()) {
    rule<L1PU4Drag>(brush->bottle, hintedDrag(brush->bottleHint, brush->bottleTarget,
                                              [this, brush] { squeezeGlue(brush); }));
    rule<L1PU4Drag>(brush->piece, fromTray(brush->pieceHint, brush->pieceTarget,
                                           [this, joined] { (this->*joined)(); }));
  };
  addRules(&BrokenBrush::kFirst, &Scene1Script::BrokenBrush2_Wait);
  addRules(&BrokenBrush::kSecond, &Scene1Script::BrokenBrushComp_Wait);
}

Sequence Scene1Script::On_SubScene4() {
  co_await switchSubScene(SceneName::L1Subscene_1);

  armTap("BrokenBrush1", kBrokenBrushHint);
}

// The broken brush on the table is tapped: the craft mat opens, and the brush slides onto it.
Sequence Scene1Script::BrokenB1_fun() {
  takeTap("BrokenBrush1", kBrokenBrushHint, "SelectSound");
  co_await wait(0.09);

  Panel4.activate();
  setOrder(kDimOrder, "DimScreen", DimScreen);
  co_await openPopUp("PopUp4", 0.6, 0.7);

  // One brush is one drawing: it leaves the table as it lands on the mat.
  hide("BrokenBrush1", "BrokenBrush1Back");
  arrive("BrokenB1P1", {-2.45, 0.3433135}, 0.4);
  co_await wait(0.55);

  offerGlue(&BrokenBrush::kFirst);
}

Sequence Scene1Script::offerGlue(const BrokenBrush* brush) {
  arrive(brush->bottle, kBottleRest, 0.4);
  co_await wait(0.45);

  offer<L1PU4Drag>(brush->bottle, brush->bottleHint);
}

// The bottle turns over, draws a line of glue up the split, and makes way for the loose piece.
Sequence Scene1Script::squeezeGlue(const BrokenBrush* brush) {
  traceStep(brush->step);
  const Object bottle = find(brush->squeezedBottle);
  hide(brush->bottle);
  bottle.show();
  co_await wait(0.05);

  bottle.rotate(139.771, 0.5, Ease::Linear);
  co_await wait(0.55);

  bottle.moveLocal(brush->topOfSplit, 0.5, Ease::Linear);
  co_await wait(0.1);

  float& glued = this->*brush->glued;
  for (const BrokenBrush::Squeeze& squeeze : brush->squeezes) {
    glued += squeeze.growth;
    find(brush->glueLine).scaleY(glued, squeeze.seconds);
    co_await wait(squeeze.thenWait);
  }

  bottle.rotate(40.456, 0.25, Ease::Linear);
  co_await wait(0.25);

  bottle.moveLocal(kBottleRest, 0.45, Ease::Linear);
  co_await wait(0.55);

  co_await sendAway(bottle, kBottleRest.y, {-1.87, 0.35, 0.45}, {brush->bottleExitX, 0.4, 0.51});

  arrive(brush->piece, {-0.92, -0.58}, 0.4);
  co_await wait(0.45);

  offer<L1PU4Drag>(brush->piece, brush->pieceHint);
}

// The first brush is whole: it leaves, and the second takes its place.
Sequence Scene1Script::BrokenBrush2_Wait() {
  play("Put5Sound", "Mended1Sparkles");  // whole again, and it shines
  hide("BrokeB1P2");
  show("B1P2");
  co_await wait(0.15);

  co_await sendAway("BrokenB1P1", 0.3433135, {-2.94, 0.35, 0.46}, {3.84, 0.43, 0.49});

  hide("BrokenBrush2", "BrokenBrush2Back");
  arrive("BrokenB2P2", {-2.34, 0.07}, 0.4);
  co_await wait(0.55);

  offerGlue(&BrokenBrush::kSecond);
}

// The second brush is whole: it leaves, and the sink opens over the craft mat.
Sequence Scene1Script::BrokenBrushComp_Wait() {
  play("Put5Sound", "Mended2Sparkles");
  hide("BrokeB2P2", "BrokeB2P2-dirt");
  show("B2P2", "B2P2-dirt");
  co_await wait(0.15);

  find("BrokenB2P2").moveLocal({-3.11, 0.06999999}, 0.42, Ease::Linear);
  co_await wait(0.54);

  find("BrokenB2P2").moveLocal({3.5, 0.3433135}, 0.34, Ease::Linear);
  co_await wait(0.4);

  co_await growPopUp("PopUp5", 0.8, 0.85);

  show("b1LastPU5", "b2LastPU5");
  SubScene4.deactivate();
  co_await wait(0.15);

  offerBrushSponge();
}

}  // namespace tv
