// The child empties the jar into the sink and runs the tap over the brushes.
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

const Hint kJarHint{"JarFrontP2Ind", "JarFrontP2Anim"};
const Hint kTapHint{"Pu2TapInd", "IndPU2Tap"};

struct SinkBrush {
  const char* soapy;
  const char* rinsed;  // fades in over the soapy one; its children are drops of water
  Vec2 place;
};
// In the order in which they land.
constexpr std::array<SinkBrush, 4> kSinkBrushes = {{
    {"b4J2Sink", "b4Sink", {0.72, -0.89}},
    {"b1J2Sink", "b1Sink", {0.349, -1.14}},
    {"b3J2Sink", "b3Sink", {0.009, -1.417}},
    {"b2J2Sink", "b2Sink", {-0.426, -1.557}},
}};

void fadeRinsedBrushes(float alpha, float seconds) {
  for (const SinkBrush& brush : kSinkBrushes) find(brush.rinsed).fade(alpha, seconds);
}

}  // namespace

void Scene1Script::setUpRinsing(Fields& fields) {
  Panel1 = fields.object("Panel1");
  JarFP2 = fields.object("JarFP2");
  DepthMask1 = fields.object("DepthMask1");
  DepthMask2 = fields.object("DepthMask2");
  p3 = fields.object("p3");
  bind("JarP2_btn", &Scene1Script::JarP2_btn);
  bind("TapBtn_fun", &Scene1Script::TapBtn_fun);
}

// The sink grows over the soaking pop-up, and the muddy jar slides along its counter.
Sequence Scene1Script::PopUp2_fun() {
  co_await wait(0.12);

  Bar2DM.moveLocalX(0.05, 0);
  co_await wait(0.1);

  co_await growPopUp("p2", 0.8, 0.9);

  deactivate(Panel1);
  activate(DepthMask1, JarFP2);
  co_await wait(0.2);

  arrive("jarFrontP2", {-1.5, 0.88}, 0.3);
  co_await wait(0.33);

  armTap("jarFrontP2", kJarHint);
}

// The jar leaves, and its brushes slide into the sink one after another.
Sequence Scene1Script::JarP2_btn() {
  const Object jar = find("jarFrontP2");
  const Object tap = find("tap-front");
  takeTap(jar, kJarHint, "SelectSound");
  hide("b1J2", "b2J2", "b3J2", "b4J2");
  jar.moveLocal({-3.21, 0.88}, 0.3, Ease::Linear);
  co_await wait(0.32);

  deactivate(JarFP2, DepthMask1);
  for (const SinkBrush& brush : kSinkBrushes) show(brush.soapy);
  activate(DepthMask2);
  co_await wait(0.1);

  for (const SinkBrush& brush : kSinkBrushes) {
    find(brush.soapy).moveLocal(brush.place, 0.4, Ease::Linear);
    co_await wait(0.3);
  }
  co_await wait(0.1);

  for (const SinkBrush& brush : kSinkBrushes) setOrder(21, brush.soapy);
  deactivate(DepthMask2);
  armTap(tap, kTapHint);
  co_await wait(0.03);

  tap.setColliderCentre({0, 0});
  tap.setColliderSize({1.277671, 0.5170302});
}

// The water runs until the brushes are clean. The sink shrinks away, and the towel is behind it.
Sequence Scene1Script::TapBtn_fun() {
  const Object tap = find("tap-front");
  takeTapSilently(tap, kTapHint);
  hide(tap);
  show("tap-back");
  play("TapWPart", "HandBasinSound");
  co_await wait(0.2);

  for (const SinkBrush& brush : kSinkBrushes) {
    for (const Object& drop : find(brush.rinsed).children()) show(drop);
  }
  fadeRinsedBrushes(0.2, 0.4);
  co_await wait(0.4);

  fadeRinsedBrushes(0.2, 0.3);
  co_await wait(0.3);

  fadeRinsedBrushes(0.2, 0.4);
  co_await wait(0.6);

  fadeRinsedBrushes(0.2, 0.3);
  co_await wait(0.4);

  fadeRinsedBrushes(1, 0.5);
  co_await wait(0.9);

  for (const SinkBrush& brush : kSinkBrushes) hide(brush.soapy);
  show(tap);
  hide("tap-back");
  stop("TapWPart", "HandBasinSound");
  co_await wait(0.5);

  activate(p3);
  co_await wait(0.1);

  co_await shrinkPopUp("p2", 1.2, 1.2);

  bringWetBrushes();
}

}  // namespace tv
