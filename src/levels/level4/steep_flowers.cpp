// The child steeps the flowers in water and oil, and bottles the perfume. That ends the level.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// The basket, the water and the oil go into the jar one after another, the jar leaves, and its
// perfume is poured into the vase, which is then closed and tapped to finish. Most handlers
// animate one object, send it away and offer the next. Both bottles need two gestures, a tap to
// open and a drag to pour. The flowers change owner on the way: they tumble out as part of the
// basket, are handed to JarBack6, and leave with it.
const Hint kBasketHint{"BasketInd", "BasketID"};
const Hint kWaterCapHint{"BtlPU6Ind", "BtlPU6ID"};
const Hint kWaterHint{"BtlPU6DragInd", "BtlPU6DragID"};
const Hint kOilCapHint{"AlmondBtlInd", "AlmondBtlID"};
const Hint kOilHint{"AlmondBtlDragInd", "AlmondBtlDragID"};
const Hint kJarHint{"PerfumeJarInd", "PerfumeJarID"};
const Hint kStopperHint{"FinalCap6Ind", "FinalCap6ID"};
const Hint kPerfumeHint{"MovePerfumeInd", "MovePerfumeID"};

// Same x range as for the bottles, but a lower y range: 0.5 to 1.25 here, 0.576 to 1.41 there.
constexpr Rect kJarMouthForBasket = Rect::spanning(-0.45, 0.52, 0.5, 1.25);
constexpr Rect kJarMouthForBottles = Rect::spanning(-0.45, 0.52, 0.576, 1.41);

// Where each flower floats once the jar is full of water.
struct Afloat {
  const char* flower;
  // Measured in JarBack6, so it holds only after Basket_Wait has moved the flowers into the jar.
  Vec2 place;
  // Used for both x and y.
  float scale;
};

// The order of entries does not matter, since all are applied at once. The names must match the
// flowers that Basket_Wait moves into the jar.
const std::array kAfloat{
    Afloat{"f5Basket", {-0.015, -0.22}, 0.3215221F},
    Afloat{"f4Basket", {-0.142, -0.469}, 0.2876062F},
    Afloat{"f3Basket", {0.01, -0.661}, 0.3046038F},
    Afloat{"f2Basket", {0.187, -0.979}, 0.3322408F},
    Afloat{"f1Basket", {-0.187, -1.013}, 0.2652409F},
};

// The flowers fall one after another. Their places are measured in the tipped basket.
Sequence flowersTumble() {
  const Object f1 = find("f1Basket");
  const Object f2 = find("f2Basket");
  const Object f3 = find("f3Basket");
  const Object f4 = find("f4Basket");
  const Object f5 = find("f5Basket");
  // Each flower first slides to the basket's edge and then drops, as two separate moves.
  f1.moveLocal({1.27, 0.28}, 0.25, Ease::Linear);
  co_await wait(0.25);

  f1.moveLocal({4.12, -2.35}, 0.4, Ease::Linear);
  // Shorter than the fall of 0.4 on purpose: 0.25 of it is left, exactly the time f2 needs to
  // reach the edge, so f1 lands as f2 starts to fall.
  co_await wait(0.15);

  // Raised above the other flowers, which stay at 25, while it is still falling.
  f1.setOrder(26);
  f2.moveLocal({1.27, 0.28}, 0.25, Ease::Linear);
  co_await wait(0.25);

  f2.moveLocal({3.93, -2.17}, 0.35, Ease::Linear);
  co_await wait(0.35);

  // The short settling move of 0.1 runs alongside the slide of the next flower, so no extra wait
  // is needed.
  f2.moveLocal({4.22, -2.2}, 0.1, Ease::Linear);
  f3.moveLocal({1.27, 0.28}, 0.25, Ease::Linear);
  co_await wait(0.25);

  f3.moveLocal({3.69, -1.95}, 0.3, Ease::Linear);
  co_await wait(0.3);

  f3.moveLocal({3.91, -2.59}, 0.1, Ease::Linear);
  // f5 goes before f4. The loop in Basket_Wait names them in the same order.
  f5.moveLocal({1.22, 0.22}, 0.25, Ease::Linear);
  co_await wait(0.25);

  f5.moveLocal({3.63, -2.01}, 0.4, Ease::Linear);
  co_await wait(0.15);

  f4.moveLocal({1.22, 0.22}, 0.2, Ease::Linear);
  co_await wait(0.2);

  f4.moveLocal({3.73, -2.15}, 0.4, Ease::Linear);
  co_await wait(0.4);

  f4.moveLocal({3.69, -2.3}, 0.1, Ease::Linear);
  // The last settling move must end before the caller changes the flowers' parent, because its
  // goal is in basket coordinates and would mean another spot in the jar. The waits total 2.65.
  co_await wait(0.1);
}

}  // namespace

// Taps and drags for the same bottle are registered side by side; the sequences decide which one
// is live. JarBack6 is kept as a member because several steps need it.
void L4Scene1::setUpFlowerPerfume(Fields& fields) {
  JarBack6 = fields.object("JarBack6");
  MainPanel = fields.object("MainPanel");
  bind("BtlPU6_Btn", &L4Scene1::BtlPU6_Btn);
  bind("AlmondBtl_Btn", &L4Scene1::AlmondBtl_Btn);
  bind("Perfume6Comp_Btn", &L4Scene1::Perfume6Comp_Btn);

  rule<L4SubScene6_Drag>("FlowerBasket", {.target = kJarMouthForBasket, .drop = [this] {
                                            kBasketHint.hide();
                                            Basket_Wait();
                                          }});
  rule<L4SubScene6_Drag>("BtlFrontPU6",
                         hintedDrag(kWaterHint, kJarMouthForBottles, [this] { BtlPU6_Wait(); }));
  rule<L4SubScene6_Drag>("almond-bottle",
                         hintedDrag(kOilHint, kJarMouthForBottles, [this] { AlmondBtl_Wait(); }));
  // The target is the vase itself, which AlmondBtl_Wait brings in before it offers the jar.
  rule<L4SubScene6_Drag>("PerfumeJarBack6",
                         hintedDrag(kJarHint, "PU6Vase4", [this] { PerfumeJar_Wait(); }));

  // Lifting the stopper raises it to 26, shows the drop target and removes the hint.
  const auto lift = [](const Object& stopper) {
    stopper.setOrder(26);
    show("PU6Vase4FCReact");
    kStopperHint.hide();
  };
  const auto seat = [this] {
    hide("PU6Vase4FCReact");
    FinalCapPU6_Wait();
  };
  // Undoes the lift after a miss: back to 24, target hidden. The hint does not return.
  const auto putDown = [](const Object& stopper) {
    stopper.setOrder(24);
    hide("PU6Vase4FCReact");
  };
  rule<L4SubScene6_Drag>(
      "PU6Vase4CapIn",
      {.drag = lift, .target = "PU6Vase4FCReact", .drop = seat, .release = putDown});
}

// Lets FlowersCollected_Wait in pick_flowers.cpp offer the basket, since kBasketHint is visible
// only in this file.
void L4Scene1::armBasket() { offer<L4SubScene6_Drag>("FlowerBasket", kBasketHint); }

// The basket tips its flowers into the jar, and makes way for the water.
Sequence L4Scene1::Basket_Wait() {
  const Object basket = find("FlowerBasket");
  co_await wait(0.05);

  basket.moveLocal({-1.03, 2.86}, 0.24, Ease::Linear);
  basket.rotate(-47.289, 0.24, Ease::Linear);
  co_await wait(0.24);

  // The flowers at 25 lie between the basket at 24 and its front at 26, so they seem to come out
  // from inside it.
  basket.setOrder(24);
  setOrder(25, "f1Basket", "f2Basket", "f3Basket", "f4Basket", "f5Basket");
  setOrder(26, "FlowerBasketFront");
  co_await wait(0.05);

  co_await flowersTumble();

  // Must come before the basket turns upright, or the flowers would swing back with it. From here
  // on they move with the jar.
  for (const char* flower : {"f1Basket", "f2Basket", "f3Basket", "f5Basket", "f4Basket"}) {
    find(flower).setParent(JarBack6);
  }
  basket.setOrder(29);
  setOrder(30, "FlowerBasketFront");
  co_await wait(0.05);

  basket.rotate(0, 0.3, Ease::Linear);
  // Back to the spot where the basket first arrived; its y of -2.5 is repeated in sendAway below.
  basket.moveLocal({1.35, -2.5}, 0.4, Ease::Linear);
  co_await wait(0.45);

  co_await sendAway(basket, -2.5, {0.09, 0.35, 0.45}, {6.75, 0.52, 0.6});

  arrive("BtlFrontPU6", {1.64, 1.16}, 0.46);
  co_await wait(0.5);

  armTap("BtlFrontPU6", kWaterCapHint);
}

Sequence L4Scene1::BtlPU6_Btn() {
  const Object bottle = find("BtlFrontPU6");
  takeTap(bottle, kWaterCapHint);
  bottle.scaleTo({1.2, 1.2}, 0.1);
  co_await wait(0.1);

  // The cap vanishes at the peak of the swelling, and the bottle then shrinks to its resting
  // scale, which is slightly wider than high.
  hide("BtlCapPU6");
  bottle.scaleTo({1.012729, 1}, 0.15);
  co_await wait(0.22);

  offer<L4SubScene6_Drag>(bottle, kWaterHint);
  // The bottle was a tap target until now, so its collider is switched on explicitly for the drag
  // that follows.
  bottle.setColliderEnabled(true);
}

// The water fills the jar and lifts the flowers; then the oil comes.
Sequence L4Scene1::BtlPU6_Wait() {
  const Object bottle = find("BtlFrontPU6");
  const Object water = find("BtlBackPU6");
  bottle.moveLocal({0.86, 1.941}, 0.24, Ease::Linear);
  bottle.rotate(111.24, 0.24, Ease::Linear);
  co_await wait(0.25);

  water.setOrder(25);
  bottle.setOrder(27);
  // Both fades run inside the pour. The jar's water reaches full strength after 1.5, the same
  // figure as in the pour timing, while the bottle's water stops at 0.4 after 1.2.
  const auto fill = [water] {
    water.fade(0.4, 1.2);
    find("jar-water").fade(1, 1.5);
  };
  co_await pour("BtlPU6Particles", "WaterS", {0.28, 1.5}, fill, "BtlBackPU6");
  for (const Afloat& afloat : kAfloat) {
    const Object flower = find(afloat.flower);
    // Zero duration puts each flower in its floating place at once, after the pour has finished.
    flower.moveLocal(afloat.place, 0);
    flower.scaleTo({afloat.scale, afloat.scale}, 0);
  }
  co_await wait(0.05);

  // Both parts go up by three, 25 to 28 and 27 to 30, so their order between themselves holds
  // while the bottle leaves.
  water.setOrder(28);
  bottle.setOrder(30);
  co_await wait(0.05);

  co_await sendAway(bottle, 1.941, {-0.26, 0.35, 0.45}, {6.3, 0.52, 0.58});

  arrive("almond-bottle", {1.64, 1.11}, 0.46);
  co_await wait(0.5);

  armTap("almond-bottle", kOilCapHint);
}

Sequence L4Scene1::AlmondBtl_Btn() {
  const Object bottle = find("almond-bottle");
  takeTap(bottle, kOilCapHint);
  bottle.scaleTo({1.2, 1.2}, 0.1);
  co_await wait(0.1);

  hide("almond-cap");
  bottle.scaleTo({1, 1}, 0.15);
  // Zero duration puts the bottle exactly where it arrived, ready to be dragged.
  bottle.moveLocal({1.64, 1.11}, 0, Ease::Linear);
  co_await wait(0.22);

  offer<L4SubScene6_Drag>(bottle, kOilHint);
  bottle.setColliderEnabled(true);
}

// One drop of oil. The jar goes away to steep, and comes back as perfume for the clean vase.
Sequence L4Scene1::AlmondBtl_Wait() {
  const Object bottle = find("almond-bottle");
  const Object drop = find("almond-drop");
  bottle.moveLocal({-0.96, 1.95}, 0.3, Ease::Linear);
  bottle.rotate(-102.971, 0.3, Ease::Linear);
  co_await wait(0.31);

  // The drop is shown only when the bottle has finished tipping, since the wait of 0.31 outlasts
  // the move of 0.3.
  drop.show();
  co_await wait(0.1);

  play("Drop");
  drop.moveLocal({-0.038, 0.49}, 0.4, Ease::Linear);
  co_await wait(0.4);

  drop.fade(0, 0.3);
  co_await wait(0.35);

  co_await sendAway(bottle, 1.95, {-1.52, 0.24, 0.45}, {6.55, 0.52, 0.6});

  // The flowers are children of the jar by now and go with it.
  co_await sendAway(JarBack6, -0.48, {-0.55, 0.35, 0.45}, {6.51, 0.53, 0.53});

  // The stopper is shown along with the vase but cannot be dragged until PerfumeJar_Wait offers
  // it.
  show("PU6Vase4", "PU6Vase4CapIn");
  co_await wait(0.2);

  arrive("PU6Vase4", {-0.39, -0.51}, 0.57);
  co_await wait(0.61);

  arrive("PerfumeJarBack6", {1.54, -2.36}, 0.5);
  co_await wait(0.54);

  offer<L4SubScene6_Drag>("PerfumeJarBack6", kJarHint);
}

Sequence L4Scene1::PerfumeJar_Wait() {
  const Object jar = find("PerfumeJarBack6");
  jar.moveLocal({0.575, 1.732}, 0.24, Ease::Linear);
  jar.rotate(123.335, 0.24, Ease::Linear);
  co_await wait(0.25);

  // The vase's water grows for 1.5, matching the length given to the pour.
  co_await pour("PerfumeJarParticles", "WaterS", {0.28, 1.5}, [] {
    find("PU6Vase4Water").scaleTo({1.53, 1.53}, 1.5);
  });
  co_await wait(0.1);

  co_await sendAway(jar, 1.732, {-0.77, 0.35, 0.45}, {6.63, 0.52, 0.56});

  offer<L4SubScene6_Drag>("PU6Vase4CapIn", kStopperHint);
}

Sequence L4Scene1::FinalCapPU6_Wait() {
  play("Put6Sound");
  // The dragged stopper is replaced by one that already sits in the vase.
  hide("PU6Vase4CapIn");
  show("PU6Vase4FinalCap");
  co_await wait(0.2);

  DepthMaskR.deactivate();
  // The vase was a drop target so far; now a tap on it ends the level through Perfume6Comp_Btn.
  armTap("PU6Vase4", kPerfumeHint);
}

// The level counts as finished from this tap on, even if the child leaves during the fanfare.
Sequence L4Scene1::Perfume6Comp_Btn() {
  play("Put6Sound");
  preferences().setInt("LevelComp", 1);
  takeTapSilently("PU6Vase4", kPerfumeHint);
  JarBack6.deactivate();
  co_await wait(0.05);

  // The vase slides from x -0.39, where it arrived, almost to the middle.
  find("PU6Vase4").moveLocal({0.03, -0.51}, 0.35, Ease::Linear);
  co_await wait(0.4);

  // The three older pop-ups are still open under 4PopUp6. They are shrunk to nothing while it
  // hides them, or closing it would reveal them.
  for (const char* covered : {"1PopUp6", "2PopUp6", "3PopUp6"}) find(covered).scaleTo({0, 0}, 0);
  co_await wait(0.2);

  hide("Vase2");
  co_await closePopUp("PopUpEndParticle4", "4PopUp6", 1.22, 1.2);
  // The pieces of P9 on the table give way to the finished Perfume9.
  hide("P9", "P9Liquid", "P9Cap");
  show("Perfume9");
  co_await wait(0.6);

  SubScene6.deactivate();
  MainPanel.activate();
}

}  // namespace tv
