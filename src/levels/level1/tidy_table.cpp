// The child stands two holders and two boxes on the shelf, and drops four brushes into the basket.

#include <array>

#include "interaction/carry.h"
#include "interaction/motions.h"
#include "levels/level1/basket.h"
#include "levels/level1/scene1_script.h"

namespace tv {

struct Scene1Script::DirtyBrush {
  const char* step;
  const char* name;
  const char* circle;
  int restingOrder;
  float angle;  // in the basket
  float y;      // in the basket
  const char* particles;
};

namespace {

constexpr std::array<Scene1Script::DirtyBrush, 4> kBrushes{{
    {"Brush1_Wait", "b1", "B1Ind", 4, 70.77F, 1.53F, "TriangleParticles"},
    {"Brush2_Wait", "b2", "B2Ind", 5, 146.723F, 1.52F, "BrushBoxParticles"},
    {"Brush3_Wait", "b3", "B3Ind", 5, 18.08F, 1.68F, "TriangleParticles"},
    {"Brush4_Wait", "b4", "B4Ind", 6, -24.511F, 1.6F, "BrushBoxParticles"},
}};

}  // namespace

void Scene1Script::setUpTidying() {
  const auto shelve = [this](const char* item, const char* place, const Carry& carry,
                             DragAction drop) {
    rule<Scene1DragS>(item, carry.to(place, std::move(drop)));
  };
  shelve("brushHolder", "bh", {"circleInd1", "brushHolderHint", 8, 10}, [this] { BrushHfun(); });
  shelve("brushHoldT2", "bhT2", {"circleInd2", "brushHoldHintT2", 7, 10},
         [this] { brushHT2_Wait(); });
  shelve("box1", "box1React", {"circleInd4", "box1Hint", 5, 10}, [this] { Box1(); });

  // This one leaves its shadow behind.
  const Carry box2{"circleInd3", "box2Hint", 7, 10};
  DragRule box2Rule = box2.to("box2React", [this] { Box2_Wait(); });
  box2Rule.press = [] { hide("shadow"); };
  box2Rule.release = [box2](const Object& box) {
    box2.putDown(box);
    show("shadow");
  };
  rule<Scene1DragS>("box2", box2Rule);

  for (const DirtyBrush& brush : kBrushes) {
    const Carry carry{brush.circle, "BrushArrow", brush.restingOrder, kOverBasket};
    DragRule brushRule = carry.to(kBasketMouth, [this, &brush] { Brush_Wait(brush); });
    brushRule.press = [&brush] { hide(brush.circle); };
    rule<Scene1DragS>(brush.name, brushRule);
  }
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
  if (++a == 4) BrushBox_Wait();
}

Sequence Scene1Script::brushHT2_Wait() {
  play("PutSound");
  hide("brushHoldT2");
  show("bhT2");
  co_await wait(0.1);

  ++a;
  pulse("circleInd3");
  makeDraggable<Scene1DragS>("box2");
}

Sequence Scene1Script::Box2_Wait() {
  play("PutSound");
  hide("box2");
  show("box2React");
  co_await wait(0.1);

  ++a;
  pulse("circleInd4");
  makeDraggable<Scene1DragS>("box1");
}

void Scene1Script::Box1() {
  traceStep("Box1");
  play("PutSound");
  hide("box1");
  show("box1React");
  if (++a == 4) BrushBox_Wait();
}

// The shelf is full: the basket slides in and the brushes can be packed.
Sequence Scene1Script::BrushBox_Wait() {
  co_await wait(0.2);

  find("brushbox").moveLocal(kBasketOnTable, 0.5, Ease::Linear);
  co_await wait(0.6);

  for (const DirtyBrush& brush : kBrushes) {
    pulse(brush.circle);
    makeDraggable<Scene1DragS>(brush.name);
  }
}

// A brush rises over the basket, stands upright and drops in.
Sequence Scene1Script::Brush_Wait(DirtyBrush row) {
  traceStep(row.step);
  const Object brush = find(row.name);
  const Object basket = find("brushbox");
  if (brush.name() == "b1") brush.setOrder(kInBasket);
  co_await wait(0.05);

  basket.scaleTo({0.82, 0.82}, 0.3);
  brush.moveLocal({-0.41, 3.03}, 0.2, Ease::Linear);
  brush.setOrder(kInBasket);
  co_await wait(0.2);

  brush.rotate(row.angle, 0.2, Ease::Linear);
  co_await wait(0.2);

  play(row.particles);
  co_await dropInto(brush, basket, {{-0.41, row.y}, 0.27, 1, "BrushDropS"});

  packInto(brush, basket);
  if (++a1 == 4) BrushesBox();
}

// The basket carries the brushes off, and the soaking pop-up opens.
Sequence Scene1Script::BrushesBox() {
  co_await wait(0.4);

  find("brushbox").moveLocal({-9.84, 2.59}, 0.5, Ease::Linear);
  co_await wait(0.6);

  hide("b1", "b2", "b3", "b4");
  activate(SubScene1, SubScene2, SubScene3);
  co_await wait(0.3);

  co_await openPopUp("p5", 0.8, 0.9);

  arrive("jug1", {4.21, -2.73}, 0.5);
  co_await wait(0.65);

  Hint{"JarHandInd", "jarInd"}.show();
  makeDraggable<L1PU1Drag>("jug1");
}

}  // namespace tv
