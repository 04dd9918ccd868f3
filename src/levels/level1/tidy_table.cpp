// The child stands two holders and two boxes on the shelf, and drops four brushes into the basket.

#include "interaction/carry.h"
#include "interaction/motions.h"
#include "interaction/packing.h"
#include "levels/level1/basket.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

// A brush rises over the basket, stands upright and drops in.
const Packing kBrushes{.mouth = kBasketMouth,
                       .guide = "BrushArrow",
                       .heldOrder = kOverBasket,
                       .hop = {.box = "brushbox",
                               .duckTo = 0.82,
                               .over = {-0.41, 3.03},
                               .riseSeconds = 0.2,
                               .behindOrder = kInBasket,
                               .behindAt = Beat::Rising,
                               .landing = {{-0.41, 1.6}, 0.27, 1, "BrushDropS"}},
                       .things = {{.step = "Brush1_Wait",
                                   .item = "b1",
                                   .circle = "B1Ind",
                                   .angle = 70.77F,
                                   .landing = {{-0.41, 1.53}},
                                   .particles = "TriangleParticles",
                                   .behindAtOnce = true},
                                  {.step = "Brush2_Wait",
                                   .item = "b2",
                                   .circle = "B2Ind",
                                   .angle = 146.723F,
                                   .landing = {{-0.41, 1.52}},
                                   .particles = "BrushBoxParticles"},
                                  {.step = "Brush3_Wait",
                                   .item = "b3",
                                   .circle = "B3Ind",
                                   .angle = 18.08F,
                                   .landing = {{-0.41, 1.68}},
                                   .particles = "TriangleParticles"},
                                  {.step = "Brush4_Wait",
                                   .item = "b4",
                                   .circle = "B4Ind",
                                   .angle = -24.511F,
                                   .particles = "BrushBoxParticles"}},
                       .circleGoesOnPress = true};

constexpr int kOverShelf = 10;  // the sorting order of a holder or a box in the child's hand

}  // namespace

// The two holders are on offer from the opening, in either order. Shelving brushHoldT2 frees box2,
// and shelving box2 frees box1, while brushHolder frees nothing and may come at any point. The
// shelf tally therefore decides when the basket comes: with brushHoldT2, box2 and box1 in place it
// stands at 3, and brushHolder makes it 4.
void Scene1Script::setUpTidying() {
  const auto shelve = [this](const char* item, const char* place, const char* circle,
                             const char* guide, DragAction drop) {
    const Carry carry{.circle = circle, .guide = guide, .heldOrder = kOverShelf};
    rule<Scene1DragS>(item, carry.to(place, std::move(drop)));
  };
  shelve("brushHolder", "bh", "circleInd1", "brushHolderHint", [this] { BrushHfun(); });
  shelve("brushHoldT2", "bhT2", "circleInd2", "brushHoldHintT2", [this] { brushHT2_Wait(); });
  shelve("box1", "box1React", "circleInd4", "box1Hint", [this] { Box1(); });

  // This one leaves its shadow behind.
  const Carry box2{.circle = "circleInd3", .guide = "box2Hint", .heldOrder = kOverShelf};
  DragRule box2Rule = box2.to("box2React", [this] { Box2_Wait(); });
  // The capture keeps the handler made by Carry, which still has to run, and the shadow is dealt
  // with after it. The release below is wrapped in the same way, so the shadow hidden on a press
  // comes back when the box is let go.
  box2Rule.press = [press = box2Rule.press](const Object& box) {
    press(box);
    hide("shadow");
  };
  box2Rule.release = [release = box2Rule.release](const Object& box) {
    release(box);
    show("shadow");
  };
  rule<Scene1DragS>("box2", box2Rule);

  // The brushes get their rules here but cannot be dragged until BrushBox_Wait offers them. The
  // count is kept in a1, and BrushesBox follows the last brush.
  carryRules<Scene1DragS>(kBrushes, a1, [this] { BrushesBox(); });
}

Sequence Scene1Script::opening() {
  co_await wait(0.3);

  pulse("circleInd1");
  pulse("circleInd2");
  makeDraggable<Scene1DragS>("brushHolder", "brushHoldT2");
}

void Scene1Script::BrushHfun() {
  traceStep("BrushHfun");
  play("PutSound");
  hide("brushHolder");
  show("bh");
  shelf.add();
}

Sequence Scene1Script::brushHT2_Wait() {
  play("PutSound");
  hide("brushHoldT2");
  show("bhT2");
  co_await wait(0.1);

  shelf.add();
  pulse("circleInd3");
  makeDraggable<Scene1DragS>("box2");
}

Sequence Scene1Script::Box2_Wait() {
  play("PutSound");
  hide("box2");
  show("box2React");
  co_await wait(0.1);

  shelf.add();
  pulse("circleInd4");
  makeDraggable<Scene1DragS>("box1");
}

// Box1 ends the chain of offers, so it frees nothing more. It is not always the last piece on the
// shelf: if brushHolder is still on the table, the tally only reaches 3 here and BrushHfun
// completes it.
void Scene1Script::Box1() {
  traceStep("Box1");
  play("PutSound");
  hide("box1");
  show("box1React");
  shelf.add();
}

// The shelf is full: the basket slides in and the brushes can be packed.
Sequence Scene1Script::BrushBox_Wait() {
  co_await wait(0.2);

  find("brushbox").moveLocal(kBasketOnTable, 0.5, Ease::Linear);
  // Outlasts the 0.5 s slide, so the basket stands still before any brush can be dropped into it.
  co_await wait(0.6);

  kBrushes.ringAndOffer<Scene1DragS>();
}

// The basket carries the brushes off, and the soaking pop-up opens.
Sequence Scene1Script::BrushesBox() {
  co_await wait(0.4);

  find("brushbox").moveLocal({-9.84, 2.59}, 0.5, Ease::Linear);
  co_await wait(0.6);

  // The brushes are hidden only after the basket's slide has ended; any sooner and it would be
  // seen to empty on its way out.
  hide("b1", "b2", "b3", "b4");
  activate(SubScene1, SubScene2, SubScene3);
  co_await wait(0.3);

  co_await openPopUp("p5", 0.8, 0.9);

  arrive("jug1", {4.21, -2.73}, 0.5);
  co_await wait(0.65);

  // These are the same two names as in kJugHint in soak_brushes.cpp, which is local to that file.
  // The jug's press handler hides the hint through that copy, so a name changed in one place must
  // be changed in the other, or the hint shown here would stay up.
  Hint{"JarHandInd", "jarInd"}.show();
  // From here the soaking task takes over: the jug's rule was registered in setUpSoaking, and its
  // drop starts Jug1_Wait.
  makeDraggable<L1PU1Drag>("jug1");
}

}  // namespace tv
