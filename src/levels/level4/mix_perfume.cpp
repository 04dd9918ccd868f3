// The child pours orange, water and a drop of oil into a bowl, and stirs them.

#include <glm/common.hpp>

#include "interaction/hinted_drag.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

const Hint kTableHint{"Perfume6Ind", "Perfume6ID"};
const Hint kOrangeHint{"OrangeBtlInd", "OrangeBtlID"};
const Hint kJarHint{"WaterJarInd", "WaterJarID"};
const Hint kDropperHint{"DropperInd", "DropperID"};
const Hint kStickHint{"MixStickPU3Ind", "MixStickPU3ID"};

constexpr Rect kBowl = Rect::spanning(-1.215, 1.355, -1.142, 0.02);
constexpr Vec2 kToolPlace{1.68, -2.42};
constexpr float threshold = 0.4;

}  // namespace

void L4Scene1::setUpMixing(Fields& fields) {
  bind("Perfume6PU_fun", &L4Scene1::Perfume6PU_fun);

  bringRule("OrangeBtl", kOrangeHint, kBowl, &L4Scene1::OrangeBtl_Wait);
  bringRule("WaterJarFront", kJarHint, kBowl, &L4Scene1::WaterJar_Wait);
  bringRule("Dropper", kDropperHint, kBowl, &L4Scene1::Dropper_Wait);
  setUpStirring(fields.object("MixStickPU3"));
}

void L4Scene1::bringRule(const std::string& item, const Hint& hint, DropTarget target,
                         Sequence (L4Scene1::*then)()) {
  rule<L4SubScene3_Drag>(item,
                         hintedDrag(hint, std::move(target), [this, then] { (this->*then)(); }));
}

void L4Scene1::setUpStirring(const Object& stick) {
  mixtureFlip.name = "MixturePU3Flip_fun";
  mixtureFlip.flip = [](bool flipped) { find("PU3BowlLiquid2").setFlipX(flipped); };

  const auto mixanim3_drag = [this, stick] {
    mixtureFlip.stopped = false;
    mixtureFlip.start();
    stick.setOrder(19);
    kStickHint.hide();
    keepPlaying("MixingSound");
    stick.setPosition(glm::clamp(stick.position(), Vec2{-0.92, -0.05}, Vec2{1.01, 0.605}));
  };
  const auto letGo = [this, stick] {
    Bar2.deactivate();
    stick.setOrder(22);
    mixtureFlip.stopped = true;
    stop("MixingSound");
  };
  rule<L4SubScene3_Drag>(
      stick.name(),
      {.press = [this] { activate(Bar2DM, Bar2); }, .drag = mixanim3_drag, .release = letGo});

  const auto getGoing = [this] {
    Bar2DM.moveLocalX(1.288325, 0.5);
    mixtureFlip.start();
  };
  const auto finish = [this, stick] {
    endDrag(stick);
    stop("MixingSound");
    deactivate(Bar2, Bar2DM);
    mixtureFlip.stopped = true;
    stick.moveLocal(kToolPlace, 0, Ease::Linear);
    Perfume3_Wait();
  };
  stirring = {.tool = stick,
              .threshold = threshold,
              .milestones = {{5, getGoing},
                             {25, [this] { Bar2DM.moveLocalX(2.767366, 0.5); }},
                             {40, [this] { Bar2DM.moveLocalX(3.915569, 0.5); }},
                             {55, [this] { Bar2DM.moveLocalX(4.660955, 0.3); }}},
              .milestonesRepeat = false,
              .endCount = 60,
              .atEnd = finish};
}

Sequence L4Scene1::On_SubScene3() {
  co_await switchSubScene(SceneName::L4Subscene_1);

  SubScene2.deactivate();
  armTap("Perfume6", kTableHint);
}

Sequence L4Scene1::Perfume6PU_fun() {
  takeTap("Perfume6", kTableHint);
  SubScene3.activate();
  co_await wait(0.06);

  DimScreen.setOrder(12);
  DimScreen.activate();
  co_await wait(0.12);

  co_await growPopUp("PopUp3", 0.97, 1);

  DepthMaskL.activate();
  arrive("BowlBackPU3", {0.06, -0.95}, 0.6);
  co_await wait(0.7);

  arrive("OrangeBtl", kToolPlace, 0.56);
  co_await wait(0.6);

  kOrangeHint.show();
  makeDraggable<L4SubScene3_Drag>("OrangeBtl");
}

Sequence L4Scene1::tipOver(Object vessel, Vec2 at, float angle) {
  vessel.moveLocal(at, 0.24, Ease::Linear);
  vessel.rotate(angle, 0.23, Ease::Linear);
  co_await wait(0.27);
}

Sequence L4Scene1::OrangeBtl_Wait() {
  const Object bottle = find("OrangeBtl");
  co_await wait(0.02);

  DepthMaskL.deactivate();
  hide("OrangeBtlCap");
  co_await wait(0.05);

  co_await tipOver(bottle, {0.92, 0.19}, 111.311);

  play("PourSound", "OrangeBtlParticle");
  co_await wait(0.2);

  find("PU3BowlLiquid1").scaleTo({1, 1}, 1.5);
  co_await wait(1.5);

  stop("OrangeBtlParticle", "PourSound");
  co_await wait(0.14);

  bottle.moveLocal({-0.15, 0.19}, 0.24, Ease::Linear);
  co_await wait(0.4);

  bottle.moveLocal({6.44, 0.19}, 0.52, Ease::Linear);
  co_await wait(0.6);

  arrive("WaterJarFront", kToolPlace, 0.55);
  co_await wait(0.6);

  kJarHint.show();
  makeDraggable<L4SubScene3_Drag>("WaterJarFront");
}

Sequence L4Scene1::WaterJar_Wait() {
  const Object jar = find("WaterJarFront");
  co_await wait(0.02);

  hide("WaterJarCap");
  co_await wait(0.05);

  co_await tipOver(jar, {-0.94, 0.17}, -121.811);

  play("WaterBtlSound", "WaterJarParticle");
  co_await wait(0.15);

  find("PU3BowlLiquid2").fade(1, 1.8);
  find("JarWater").fade(0.3, 0.9);
  co_await wait(1.8);

  find("JarWater").fade(0, 0);
  stop("WaterJarParticle", "WaterBtlSound");
  co_await wait(0.14);

  jar.moveLocal({-1.56, 0.17}, 0.24, Ease::Linear);
  co_await wait(0.4);

  jar.moveLocal({6.36, 0.17}, 0.52, Ease::Linear);
  co_await wait(0.56);

  find("Dropper").moveLocal(kToolPlace, 0.55, Ease::Linear);
  co_await wait(0.6);

  kDropperHint.show();
  makeDraggable<L4SubScene3_Drag>("Dropper");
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

  drop.show();
  play("WaterDropSound");
  drop.moveLocal({0.07, -0.69}, 0.2, Ease::Linear);
  co_await wait(0.2);

  stop("WaterDropSound");
  drop.fade(0, 0.3);
  dropper.moveLocal({-0.86, 1.01}, 0.24, Ease::Linear);
  co_await wait(0.4);

  dropper.moveLocal({6.77, 1.01}, 0.52, Ease::Linear);
  co_await wait(0.56);

  stirring.tool.moveLocal(kToolPlace, 0.55, Ease::Linear);
  co_await wait(0.6);

  kStickHint.show();
  Bar2DM.moveLocalX(-0.05, 0);
  stirring.armed = true;
  makeDraggable<L4SubScene3_Drag>(stirring.tool);
}

}  // namespace tv
