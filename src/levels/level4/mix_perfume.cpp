// The child pours orange, water and a drop of oil into a bowl, and stirs them.

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// Three ingredients are dropped on the same bowl area in a fixed order, and each handler animates
// its pouring, sends the tool away and offers the next one. After the dropper comes the stick,
// which is counted by strokes instead of by a drop. The stirring counter and mixtureFlip are set
// up in advance and shared between the setup and the sequences. Reaching the end count stops the
// flip and starts Perfume3_Wait.
const Hint kTableHint{"Perfume6Ind", "Perfume6ID"};
const Hint kOrangeHint{"OrangeBtlInd", "OrangeBtlID"};
const Hint kJarHint{"WaterJarInd", "WaterJarID"};
const Hint kDropperHint{"DropperInd", "DropperID"};
const Hint kStickHint{"MixStickPU3Ind", "MixStickPU3ID"};

// The numbers read as an x range and then a y range: x from -1.215 to 1.355, y from -1.142 to
// 0.02.
constexpr Rect kBowl = Rect::spanning(-1.215, 1.355, -1.142, 0.02);
// Every tool waits here for its turn, and the stick also uses it as its resting place.
constexpr Vec2 kToolPlace{1.68, -2.42};
constexpr float threshold = 0.4;

}  // namespace

void L4Scene1::setUpMixing(Fields& fields) {
  bind("Perfume6PU_fun", &L4Scene1::Perfume6PU_fun);

  rule<L4SubScene3_Drag>("OrangeBtl", hintedDrag(kOrangeHint, kBowl, [this] { OrangeBtl_Wait(); }));
  rule<L4SubScene3_Drag>("WaterJarFront", hintedDrag(kJarHint, kBowl, [this] { WaterJar_Wait(); }));
  rule<L4SubScene3_Drag>("Dropper", hintedDrag(kDropperHint, kBowl, [this] { Dropper_Wait(); }));
  setUpStirring(fields.object("MixStickPU3"));
}

void L4Scene1::setUpStirring(const Object& stick) {
  mixtureFlip.mirror("MixturePU3Flip_fun", {"PU3BowlLiquid2"});
  const StrokeTool tool{Rect::spanning(-0.92, 1.01, -0.05, 0.605), kStickHint, "MixingSound"};
  rule<L4SubScene3_Drag>(stick.name(), tool.stirring(Bar2, Bar2DM, mixtureFlip, 22, 19));

  // The flip is told to stop before the next sequence starts, so the mixture does not go on
  // flipping under it.
  const auto finish = [this] {
    mixtureFlip.stopped = true;
    Perfume3_Wait();
  };
  stirring = strokeCounter({.tool = stick,
                            .pace = {.threshold = threshold},
                            .milestones = {5, 25, 40, 55},
                            .endCount = 60,
                            .sound = tool.sound,
                            .rest = kToolPlace,
                            .then = finish});
  // This is a second entry at 5, beside the plain one in the list above. At 5 strokes the mixture
  // starts to flip, and at 60 finish stops it.
  stirring.milestones.push_back({5, [this] { mixtureFlip.start(); }});
  stirring.milestonesRepeat = false;
}

Sequence L4Scene1::On_SubScene3() {
  co_await switchSubScene(SceneName::L4Subscene_1);

  // Turned off only after the switch has been awaited. SubScene3 stays untouched until Perfume6 is
  // tapped.
  SubScene2.deactivate();
  armTap("Perfume6", kTableHint);
}

Sequence L4Scene1::Perfume6PU_fun() {
  takeTap("Perfume6", kTableHint);
  SubScene3.activate();
  co_await wait(0.06);

  DimScreen.setOrder(12);
  co_await openPopUp("PopUp3", 0.97, 1);

  // On while the bowl and the bottle come in; OrangeBtl_Wait turns it off once the bottle is
  // dropped.
  DepthMaskL.activate();
  arrive("BowlBackPU3", {0.06, -0.95}, 0.6);
  co_await wait(0.7);

  arrive("OrangeBtl", kToolPlace, 0.56);
  co_await wait(0.6);

  offer<L4SubScene3_Drag>("OrangeBtl", kOrangeHint);
}

Sequence L4Scene1::OrangeBtl_Wait() {
  const Object bottle = find("OrangeBtl");
  co_await wait(0.02);

  DepthMaskL.deactivate();
  hide("OrangeBtlCap");
  co_await wait(0.05);

  tipOver(bottle, {0.92, 0.19}, 111.311);
  co_await wait(0.27);

  // The liquid grows over 1.5, the same figure as in the pour timing, so the bowl fills as long as
  // the stream runs. Change the two together.
  co_await pour("OrangeBtlParticle", "PourSound", {0.2, 1.5}, [] {
    find("PU3BowlLiquid1").scaleTo({1, 1}, 1.5);
  });
  co_await wait(0.14);

  co_await sendAway(bottle, 0.19, {-0.15, 0.24, 0.4}, {6.44, 0.52, 0.6});

  arrive("WaterJarFront", kToolPlace, 0.55);
  co_await wait(0.6);

  offer<L4SubScene3_Drag>("WaterJarFront", kJarHint);
}

Sequence L4Scene1::WaterJar_Wait() {
  const Object jar = find("WaterJarFront");
  co_await wait(0.02);

  hide("WaterJarCap");
  co_await wait(0.05);

  // The jar stands left of the bowl's middle, so its angle is negative, while the orange bottle on
  // the right tips by a positive one.
  tipOver(jar, {-0.94, 0.17}, -121.811);
  co_await wait(0.27);

  // PU3BowlLiquid2 takes the full 1.8 of the pour to appear, while the jar's water thins to 0.3 in
  // half that time. The same liquid is later mirrored by mixtureFlip.
  const auto fill = [] {
    find("PU3BowlLiquid2").fade(1, 1.8);
    find("JarWater").fade(0.3, 0.9);
  };
  co_await pour("WaterJarParticle", "WaterBtlSound", {0.15, 1.8}, fill, "JarWater");
  co_await wait(0.14);

  co_await sendAway(jar, 0.17, {-1.56, 0.24, 0.4}, {6.36, 0.52, 0.56});

  find("Dropper").moveLocal(kToolPlace, 0.55, Ease::Linear);
  co_await wait(0.6);

  offer<L4SubScene3_Drag>("Dropper", kDropperHint);
}

// The dropper is squeezed over the bowl, and makes way for the stick.
Sequence L4Scene1::Dropper_Wait() {
  const Object dropper = find("Dropper");
  const Object drop = find("DropperDrop");
  co_await wait(0.05);

  dropper.moveLocal({0.05, 1.01}, 0.24, Ease::Linear);
  co_await wait(0.27);

  dropper.scaleX(0.8, 0.3);
  co_await wait(0.3);

  dropper.scaleX(1, 0.2);
  co_await wait(0.2);

  // The drop appears only after the squeeze and release, 0.3 and 0.2, have both run out.
  drop.show();
  play("WaterDropSound");
  drop.moveLocal({0.07, -0.69}, 0.2, Ease::Linear);
  co_await wait(0.2);

  // The fall lasts 0.2 and so does the wait, so the sound is cut as the drop lands.
  stop("WaterDropSound");
  drop.fade(0, 0.3);
  co_await sendAway(dropper, 1.01, {-0.86, 0.24, 0.4}, {6.77, 0.52, 0.56});

  stirring.tool.moveLocal(kToolPlace, 0.55, Ease::Linear);
  co_await wait(0.6);

  kStickHint.show();
  Bar2DM.moveLocalX(-0.05, 0);
  // The counter is armed before the stick becomes draggable, so no stroke can come before it is
  // ready.
  stirring.armed = true;
  makeDraggable<L4SubScene3_Drag>(stirring.tool);
}

}  // namespace tv
