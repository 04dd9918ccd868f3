// The child empties the dirty vase, dries it in the sun, and picks five flowers.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "interaction/packing.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// One tap on P9 opens a run of pop-ups that stack on each other: the dirty vase is uncorked and
// emptied, the rinsed one is set down and dried by the sun, and five flowers are carried to the
// basket. Each handler plays its animation and then offers the next object, so the order lives in
// the sequences and not in the rules. When the flowers are collected, armBasket passes the work on
// to steep_flowers.cpp. The earlier pop-ups stay open beneath until Perfume6Comp_Btn there shrinks
// them.
const Hint kTableHint{"Perfume9Ind", "Perfume9ID"};
const Hint kCorkHint{"VaseCap1Ind", "VaseCap1ID"};
const Hint kDirtyVaseHint{"VaseMoveInd", "VaseMoveID"};
const Hint kCleanVaseHint{"Vase2Ind", "Vase2IndID"};
const Hint kSunHint{"SunInd", "SunID"};
// Each flower is picked where it grows, and lies in the basket.
const Placing kFlowers{
    .heldOrder = 32,
    .sound = "PluckSound",
    .things = {{"Flower1_fun", "f1", "Indcirclef1", "f1ReactBasket", "f1Basket"},
               {"Flower2_fun", "f2", "Indcirclef2", "f2ReactBasket", "f2Basket"},
               {"Flower3_fun", "f3", "Indcirclef3", "f3ReactBasket", "f3Basket"},
               {"Flower4_fun", "f4", "Indcirclef4", "f4ReactBasket", "f4Basket"},
               {"Flower5_fun", "f5", "Indcirclef5", "f5ReactBasket", "f5Basket"}},
    .hint = {{"F1Ind", "F1ID"}}};

}  // namespace

void L4Scene1::setUpFlowerPicking() {
  bind("PopUp6", &L4Scene1::PopUp6);
  bind("VaseCap_Btn", &L4Scene1::VaseCap_Btn);

  rule<L4SubScene6_Drag>("VasePU6",
                         hintedDrag(kDirtyVaseHint, "VasePU6React", [this] { MovVasePU6_Wait(); }));
  rule<L4SubScene6_Drag>("Vase2In",
                         fromTray(kCleanVaseHint, "Vase2React", [this] { Vase2In_Wait(); }));
  // The rule is written out by hand, so the drop has to hide kSunHint itself, or the hint would
  // stay on while the sun rolls.
  rule<L4SubScene6_Drag>("Sun", {.target = "SunReact", .drop = [this] {
                                   kSunHint.hide();
                                   Sun_Wait();
                                 }});

  // Progress is kept in count6, and FlowersCollected_Wait is the follow-up handed over with it.
  carryRules<L4SubScene6_Drag>(kFlowers, count6, [this] { FlowersCollected_Wait(); });
}

Sequence L4Scene1::On_SubScene6() {
  co_await switchSubScene(SceneName::L4Subscene_2);

  SubScene6.activate();
  armTap("P9", kTableHint);
}

Sequence L4Scene1::PopUp6() {
  takeTap("P9", kTableHint);
  co_await wait(0.05);

  co_await openPopUp("1PopUp6", 1, 1.1);

  // The vase, its cork and the dirty water are shown together before the vase moves in.
  show("VasePU6", "VaseCap1", "VaseDirtWater");
  DepthMaskU.activate();
  co_await wait(0.05);

  arrive("VasePU6", {-0.93, -0.8}, 0.52);
  co_await wait(0.56);

  armTap("VaseCap1", kCorkHint);
}

Sequence L4Scene1::VaseCap_Btn() {
  const Object cork = find("VaseCap1");
  DepthMaskU.deactivate();
  takeTap(cork, kCorkHint);
  co_await wait(0.05);

  co_await sendAway(cork, 1.251, {-0.41, 0.35, 0.42}, {7.75, 0.5, 0.45});

  cork.hide();
  co_await wait(0.1);

  // The vase can be dragged only once the cork is gone, so it cannot be emptied while closed.
  offer<L4SubScene6_Drag>("VasePU6", kDirtyVaseHint);
}

// The dirty water goes down the sink, and the vase comes back rinsed, out on the terrace.
Sequence L4Scene1::MovVasePU6_Wait() {
  const Object vase = find("VasePU6");
  // Move and turn take the same 0.24, so the vase is fully tipped when the water starts.
  vase.moveLocal({-1.2119, 0.38916}, 0.24, Ease::Linear);
  vase.rotate(-121.21, 0.24, Ease::Linear);
  co_await wait(0.24);

  // Sound and particles run until they are stopped below. The waits between add up to 0.25 + 1.3 =
  // 1.55, and the water has faded completely by then.
  keepPlaying("SinkWaterSound");
  play("DirtWaterParticles");
  co_await wait(0.25);

  find("VaseDirtWater").fade(0, 1.3);
  co_await wait(1.3);

  stop("DirtWaterParticles", "SinkWaterSound");
  co_await wait(0.12);

  // 0.38916 is the height the vase was moved to for pouring, so it leaves from where it stands.
  co_await sendAway(vase, 0.38916, {-1.81, 0.35, 0.45}, {6.36, 0.53, 0.6});

  co_await growPopUp("2PopUp6", 1, 1);

  show("2PopUp6Cap");
  co_await wait(0.2);

  arrive("Vase2In", {1.69, -2.56}, 0.51);
  co_await wait(0.56);

  offer<L4SubScene6_Drag>("Vase2In", kCleanVaseHint);
}

Sequence L4Scene1::Vase2In_Wait() {
  play("Select2Sound");
  DepthMaskU.deactivate();
  // The dragged vase and its drop are swapped for a vase already in place. Vase2Drops shown here
  // are what the sun dries away.
  hide("Vase2In", "Vase2InDrop");
  show("Vase2", "Vase2Drops");
  co_await wait(0.14);

  arrive("Sun", {1.72, -2.46}, 0.51);
  co_await wait(0.56);

  offer<L4SubScene6_Drag>("Sun", kSunHint);
}

// The sun rolls across the sky and dries the vase; then the garden opens.
Sequence L4Scene1::Sun_Wait() {
  // One height serves the jump to the start, the roll and the exit, which keeps the sun's path
  // level.
  constexpr float kSky = 1.766419F;
  const Object sun = find("Sun");
  sun.moveLocal({1.737036, kSky}, 0.05, Ease::Linear);
  co_await wait(0.05);

  playTween("SunRotateId");
  keepPlaying("SunParticles");
  // Sun1 and Sun get the same goal and time and so travel together. Sun covers 1.737036 + 1.8,
  // about 3.54 units, in 4 seconds, and the drops fade over the same 4.
  find("Sun1").moveLocal({-1.8, kSky}, 4, Ease::Linear);
  sun.moveLocal({-1.8, kSky}, 4, Ease::Linear);
  find("Vase2Drops").fade(0, 4);
  co_await wait(4);

  stop("SunParticles");
  // The spin is paused before the sun is turned back to 0; otherwise both would drive its rotation
  // at once.
  pauseTween("SunRotateId");
  sun.rotate(0, 0.4, Ease::Linear);
  co_await wait(0.49);

  co_await sendAway(sun, kSky, {-2.49, 0.3, 0.4}, {6.43, 0.48, 0.58});

  co_await growPopUp("3PopUp6", 1, 1);

  // The flowers appear only when the garden has finished growing.
  for (const Placeable& flower : kFlowers.things) show(flower.item);
  co_await wait(0.12);

  kFlowers.ring();
  co_await wait(0.14);

  arrive("FlowerBasket", {1.35, -2.5}, 0.5);
  co_await wait(0.54);

  // The arrow relies on kFlowers having a hint set. kItems in tidy_table.cpp leaves that member
  // out.
  kFlowers.hint->show();
  kFlowers.offer<L4SubScene6_Drag>();
}

Sequence L4Scene1::FlowersCollected_Wait() {
  DepthMaskU.deactivate();
  co_await wait(0.15);

  co_await growPopUp("4PopUp6", 1, 1.1);

  // The basket already stands at its place from Sun_Wait and only now becomes draggable.
  armBasket();
}

}  // namespace tv
