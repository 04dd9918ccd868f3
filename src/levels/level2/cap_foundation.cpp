// The child wipes up spilt foundation, stands the bottle up, caps it and puts four bottles away.
#include "interaction/items_tray.h"
#include "interaction/wiping_tool.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {

namespace {

constexpr int kDimOrder = 5;
constexpr Vec2 kClothRest{6.21, -2.91};

const Hint kTableHint{"LiqFouInd", "AniLiqFou"};
const Hint kClothHint{"ClearLiqInd", "ClearLiq"};
const Hint kBottleHint{"LiquidBtnInd", "LiqBtnAni"};
const Hint kBottleCircle{"LiqBtncircle", "btnf1"};
const Hint kCapCircle{"CapCircleInd", "circleCap"};

// Each bottle stands a moment where it was dropped, its outline still showing.
const TraySet kBottles{.hint = {"FoundBar1Ind", "FoundBar1ID"},
                       .pieces = {{"f0_Wait", "f00", "f0Kit"},
                                  {"f1_Wait", "f11", "f1Kit"},
                                  {"f2_Wait", "f22", "f2Kit"},
                                  {"f3_Wait", "f33", "f3Kit"}},
                       .sound = "KitDropSound",
                       .settle = 0.02};

}  // namespace

void L2Scene1S::setUpFoundation() {
  bind("Foundation_btn", &L2Scene1S::Foundation_btn);
  bind("f1Btn", &L2Scene1S::f1Btn);

  z4 = {.sprites = {"liquid"}, .alphaStep = -0.0045F, .progressStep = 0.00439F};
  const WipingTool cloth{.over = "liquid", .hint = kClothHint, .sound = "BagCleaningSound"};
  rule<L2PU3Drag>("dustingCloth2", cloth.rule(z4, Bar1, [this] { LiquidCleaning_Wait(); }));

  rule<L2PU3Drag>("cap", fromTray(kCapCircle, "CapReact", [this] { LiquidBtlKit_Wait(); }));

  trayRules<L2PU3Drag>(kBottles, count2, [this] { foundationComp_Wait(); });
}

Sequence L2Scene1S::On_SubScene3() {
  co_await switchSubScene(SceneName::L2Subscene_1);

  armTap("foundation1", kTableHint);
}

// The bottle is tapped: it skids onto the counter, topples, loses its cap and spills.
Sequence L2Scene1S::Foundation_btn() {
  takeTap("foundation1", kTableHint, "Select1Sound");
  co_await wait(0.17);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp3", 1, 1);

  show("foundation-bottle1", "cap11");
  find("foundation-bottle1").moveLocal({7.48, 0.66}, 0.15, Ease::Linear);
  co_await wait(0.15);

  hide("foundation-bottle1", "cap11");
  show("fb1", "fb1cap");
  co_await wait(0.05);

  hide("fb1", "fb1cap");
  show("f1", "cap");
  find("cap").moveLocal({-0.83, -0.8}, 0.03, Ease::Linear);
  co_await wait(0.03);

  find("cap").moveLocal({-1.11, -1.47}, 0.15, Ease::Linear);
  find("liquid").fade(1, 0.8);
  co_await wait(0.91);

  arrive("dustingCloth2", kClothRest, 0.5);
  co_await wait(0.6);

  kClothHint.show();
  co_await wait(0.1);

  setBarFill(0);
  makeDraggable<L2PU3Drag>("dustingCloth2");
}

// The spill is gone: the cloth leaves, and the bottle asks to be stood up.
Sequence L2Scene1S::LiquidCleaning_Wait() {
  const Object cloth = find("dustingCloth2");
  co_await wait(0.1);

  cloth.moveLocal(kClothRest, 0);
  co_await wait(0.2);

  cloth.moveLocal({5.54, -2.91}, 0.3, Ease::Linear);
  co_await wait(0.4);

  cloth.moveLocal({10.96, -2.91}, 0.4, Ease::Linear);
  co_await wait(0.6);

  setBarFill(0);
  pulse(kBottleCircle.sprite, {.loop = Loop::Yoyo}).id(kBottleCircle.tween);
  armTap("f1", kBottleHint);
}

Sequence L2Scene1S::f1Btn() {
  play("Select1Sound");
  disarmTap("f1", kBottleHint);
  kBottleCircle.hide();
  co_await wait(0.05);

  hide("f1");
  show("FDBtl");
  pulse(kCapCircle.sprite, {.scale = 0.95F, .loop = Loop::Yoyo}).id(kCapCircle.tween);
  makeDraggable<L2PU3Drag>("cap");
}

// The cap is on: the pop-up closes, and a tray brings four bottles.
Sequence L2Scene1S::LiquidBtlKit_Wait() {
  hide("cap");
  show("FDBtlCap");
  Panel_Sound();
  co_await wait(0.05);

  find("FDBtlCap").setParent(find("FDBtl"));
  find("FDBtl").moveLocal({-0.04, -0.28}, 0);
  co_await wait(0.35);

  co_await closePopUp("PopUpEndParticle2", "PopUp3", 1.04);
  hide("foundation1", "liquidTable", "capTable");
  co_await wait(0.15);

  find("bar1").moveLocal({4.83, -4.03}, 0.4, Ease::Linear);
  co_await wait(0.5);

  kBottles.offer<L2PU3Drag>();
}

Sequence L2Scene1S::foundationComp_Wait() {
  co_await wait(0.1);

  find("bar1").moveLocal({12.34, -4.03}, 0.4, Ease::Linear);
  co_await wait(0.5);

  SubScene3.deactivate();
  armNext([this] { On_SubScene4(); });
}

}  // namespace tv
