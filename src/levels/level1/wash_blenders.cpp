// The child lays a sponge in the sink and scrubs two blenders on it under running water.
#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/wiping_tool.h"
#include "levels/level1/scene1_script.h"

namespace tv {

struct Scene1Script::Blender {
  std::string name;
  Hint tapHint;  // on the tap, for the water that brings it
  Hint hint;
  std::string dirt;
  std::vector<std::string> drops;  // they appear as the dirt goes
  std::string bubbles;
};

namespace {

const Hint kSpongeHint{"sponge1pu6Ind", "Pu6Sponge1Ind"};

const Scene1Script::Blender kBlender1{
    .name = "Blender1Pu6",
    .tapHint = {"Pu6TapInd", "IndPU6Tap"},
    .hint = {"Blender1Ind6", "IndBlender1"},
    .dirt = "dirtBlender1",
    .drops = {"Blender1Drop1", "Blender1Drop2", "Blender1Drop3", "Blender1Drop4"},
    .bubbles = "BubbleParticles"};
const Scene1Script::Blender kBlender2{.name = "Blender2Pu6",
                                      .tapHint = {"Pu6TapInd2", "IndPU6Tap2"},
                                      .hint = {"Blender2Ind6", "IndBlender2"},
                                      .dirt = "dirtBlender2",
                                      .drops = {"Blender2Drop1", "Blender2Drop2", "Blender2Drop3"},
                                      .bubbles = "BubbleParticles2"};

constexpr float kScrubStep = 0.003F;
constexpr Vec2 kOnSponge{1.29, -0.75};

void closeTap() {
  stop("TapWPartPU6", "HandBasinSoundInf");
  show("tap-frontPU6");
  hide("tap-backPU6");
}

// A clean blender is dabbed on the sponge twice, takes a run-up and sets off to the right.
Sequence dabAndLeave(Object blender, float exitX) {
  blender.moveLocal({1.29, -0.33}, 0.4, Ease::Linear).loop(Loop::Restart, 2);
  co_await wait(0.8);

  blender.moveLocal(kOnSponge, 0);
  co_await wait(0.15);

  blender.moveLocal({0.64, -0.75}, 0.3, Ease::Linear);
  co_await wait(0.4);

  blender.moveLocal({exitX, -0.75}, 0.45, Ease::Linear);
}

}  // namespace

void Scene1Script::setUpBlenderWash() {
  bind("TapBtnBlender1_fun", &Scene1Script::TapBtnBlender1_fun);
  bind("TapBtnBlender2_fun", &Scene1Script::TapBtnBlender2_fun);

  DragRule intoSink = fromTray(kSpongeHint, "spongepu6React", [this] {
    hide("sponge1pu6");
    show("spongepu6");
    Blender1_Wait();
  });
  intoSink.press = [] { kSpongeHint.hide(); };
  rule<L1PopUp6Drag>("sponge1pu6", intoSink);

  addScrubRule(kBlender1, x5, &Scene1Script::Blender2_Wait);
  addScrubRule(kBlender2, x6, &Scene1Script::BlenderTowel_Wait);
}

void Scene1Script::addScrubRule(const Blender& blender, WipeGesture& scrub,
                                Sequence (Scene1Script::*whenClean)()) {
  scrub = {.sprites = {blender.dirt}, .alphaStep = -kScrubStep, .progressStep = 0.00299F};

  const auto wet = [&blender] {
    WipeGesture{.sprites = blender.drops, .alphaStep = kScrubStep}.step();
  };
  const WipingTool tool{.over = "spongepu6",
                        .hint = blender.hint,
                        .sound = "BagCleaningSound",
                        .particles = blender.bubbles,
                        .hintGoesOnPress = true,
                        .atWork = wet};
  rule<L1PopUp6Drag>(blender.name,
                     tool.rule(scrub, Bar1, [this, whenClean] { (this->*whenClean)(); }));
}

// The box takes the sponges away, and the sink opens.
Sequence Scene1Script::SpongeBrushBOut_Fun() {
  co_await wait(0.15);

  find("brushbox").moveLocal({-9.84, 2.59}, 0.43, Ease::Linear);
  co_await wait(0.46);

  SubScene7.activate();
  co_await wait(0.1);

  co_await openPopUp("PopUp6", 1, 1.04);

  arrive("sponge1pu6", {2.62, -2.44}, 0.46);
  co_await wait(0.48);

  offer<L1PopUp6Drag>("sponge1pu6", kSpongeHint);
}

// The sponge lies in the sink.
Sequence Scene1Script::Blender1_Wait() {
  play("PutSound6");
  co_await wait(0.1);

  armTap("tap-frontPU6", kBlender1.tapHint);
}

Sequence Scene1Script::TapBtnBlender1_fun() { co_await runWaterFor(&kBlender1); }
Sequence Scene1Script::TapBtnBlender2_fun() { co_await runWaterFor(&kBlender2); }

Sequence Scene1Script::runWaterFor(const Blender* blender) {
  disarmTap("tap-frontPU6", blender->tapHint);
  hide("tap-frontPU6");
  show("tap-backPU6");
  play("TapWPartPU6", "HandBasinSoundInf");
  co_await wait(0.3);

  arrive(blender->name, {2.69, -2.36}, 0.46);
  co_await wait(0.48);

  setBarFill(0);
  offer<L1PopUp6Drag>(blender->name, blender->hint);
}

// The first blender is clean, and makes room for the second.
Sequence Scene1Script::Blender2_Wait() {
  const Object blender = find(kBlender1.name);
  closeTap();
  blender.moveLocal(kOnSponge, 0);
  co_await wait(0.3);

  setBarFill(0);
  co_await dabAndLeave(blender, 7.33);
  co_await wait(0.55);

  find("tap-frontPU6").setHandler("TapBtnBlender2_fun");
  armTap("tap-frontPU6", kBlender2.tapHint);
}

// The second blender is clean, and follows the first to the towel.
Sequence Scene1Script::BlenderTowel_Wait() {
  co_await wait(0.13);

  const Object blender = find(kBlender2.name);
  setBarFill(0);
  closeTap();
  blender.moveLocal(kOnSponge, 0);
  co_await wait(0.3);

  co_await dabAndLeave(blender, 7.5);
  co_await wait(0.59);

  co_await bringTowel();
}

}  // namespace tv
