// The child fills the jar with water, soap and vinegar, and dips the four dirty brushes in it.
#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

const Hint kJugHint{"JarHandInd", "jarInd"};
const Hint kSoapHint{"BtlInd", "IndBtlDrop"};
const Hint kSpoonHint{"STapInd", "SpoonTapInd"};
const Hint kVinegarTapHint{"VBTapInd", "VBind"};
const Hint kVinegarDragHint{"MoveVBInd", "MoveVBAnim"};
const Hint kDirtyBrushHint{"DB1Ind", "DirtBrush1Anim"};

// One row drives one brush. The drag rule sits on `onTray` and aims at `outline`; dipBrush then
// swaps the tray brush for `inJar`, a separate object that slides to `place`. `step` is only the
// name handed to the trace.
struct JarBrush {
  const char* step;
  const char* onTray;
  const char* outline;
  const char* inJar;
  Vec2 place;
};
constexpr std::array<JarBrush, 4> kJarBrushes = {{
    {"Db1_Wait", "dirtb1", "b1React", "Dbrush1", {2.124, 0.326}},
    {"Db2_Wait", "dirtb2", "b2React", "Dbrush2", {1.14, 0.36}},
    {"Db3_Wait", "dirtb3", "b3React", "Dbrush3", {1.633, 0.316}},
    {"Db4_Wait", "dirtb4", "b4React", "Dbrush4", {2.792, 0.371}},
}};

}  // namespace

// Every rule is registered up front, and each step ends by making the next object usable. The
// jug's drop runs Jug1_Wait, which offers the soap bottle; Bottle1_Wait arms the drop on the
// spoon; Drop0Btn arms the vinegar bottle; VinegarBtltn lets that bottle be dragged; BtlVin_Wait
// frees the four brushes. If one of these hand-overs is lost, the chain stops there.
void Scene1Script::setUpSoaking() {
  bind("Drop0Btn", &Scene1Script::Drop0Btn);
  bind("VinegarBtltn", &Scene1Script::VinegarBtltn);

  rule<L1PU1Drag>("jug1", {.press = [] { kJugHint.hide(); },
                           .target = Rect::spanning(-1.13, 1.11, 1.02, 1.67),
                           .drop = [this] { Jug1_Wait(); }});
  rule<L1PU1Drag>("bottle1", {.press = [] { kSoapHint.hide(); },
                              .target = "bottle1React",
                              .drop = [this] { Bottle1_Wait(); }});
  rule<L1PU1Drag>("VineGBtl", {.press = [] { kVinegarDragHint.hide(); },
                               .target = Rect::spanning(-1.31, 1.32, 0.693, 1.137),
                               .drop = [this] { BtlVin_Wait(); }});

  for (std::size_t index = 0; index < kJarBrushes.size(); ++index) {
    const JarBrush& brush = kJarBrushes[index];
    // The drop handler runs long after this loop has ended, so it keeps its own copy of the index,
    // and dipBrush looks the row up again.
    DragRule dip = fromTray(kDirtyBrushHint, brush.outline, [this, index] { dipBrush(index); });
    dip.press = [] { kDirtyBrushHint.hide(); };
    // The capture copies the handler from fromTray before the assignment replaces it. The new
    // handler raises the held brush to order 18 and then still runs the old one; without that call
    // the outline's handling would be lost.
    dip.drag = [showOutline = dip.drag](const Object& held) {
      held.setOrder(18);
      showOutline(held);
    };
    rule<L1PU1Drag>(brush.onTray, dip);
  }
}

// The jug fills the jar and leaves; the spoon and the soap arrive.
Sequence Scene1Script::Jug1_Wait() {
  const Object jug = find("water-jug");
  const Object water = find("water");
  hide("jug1");
  show(jug);
  co_await wait(0.1);

  play("JugWaterS", "WaterParticle");
  co_await wait(0.2);

  water.fade(0.5, 0.6);
  co_await wait(0.6);

  water.fade(0.7, 0.3);
  co_await wait(0.3);

  // The fade takes 1 s but the wait is 1.8 s, so the jug goes on pouring for 0.8 s after the water
  // is fully opaque. The sound runs for 0.2 + 0.6 + 0.3 + 1.8 = 2.9 s.
  water.fade(1, 1);
  co_await wait(1.8);

  stop("WaterParticle", "JugWaterS");
  co_await wait(0.3);

  jug.moveLocal({3, 1.4}, 0.4, Ease::Linear);
  co_await wait(0.5);

  jug.moveLocal({9.12, 1.4}, 0.25, Ease::Linear);
  co_await wait(0.3);

  find("spoon").moveLocal({2.18, 0.99}, 0.4, Ease::Linear);
  arrive("bottle1", {1.86, 0.9793252}, 0.4);
  co_await wait(0.5);

  offer<L1PU1Drag>("bottle1", kSoapHint);
}

// The soap bottle leans over and pumps one drop onto the spoon.
Sequence Scene1Script::Bottle1_Wait() {
  const Object bottle = find("bottle1React");
  const Object pump = find("btlcap1");
  hide("bottle1", "cap");
  show(bottle, pump);
  co_await wait(0.05);

  bottle.rotate(52.88, 0.1, Ease::Linear);
  co_await wait(0.1);

  pump.moveLocal({-0.08, 0.84}, 0.4, Ease::Linear);
  co_await wait(0.4);

  show("drop");
  play("WaterDrop");
  pump.moveLocal({-0.08, 0.896}, 0.4, Ease::Linear);
  find("drop").moveLocal({2.76, 1.13}, 0.3, Ease::Linear);
  // This waits for the drop's 0.3 s fall, not for the pump's 0.4 s rise. The pump finishes during
  // the next 0.1 s, just before the whole bottle is sent away.
  co_await wait(0.3);

  hide("drop");
  show("drop0");
  co_await wait(0.1);

  co_await sendAway(bottle, 1.96, {0.67, 0.4, 0.5}, {6.33, 0.25, 0.35});

  armTap("drop0", kSpoonHint);
}

// The spoon tips, and the soap slides off it and melts in the water. The vinegar arrives.
Sequence Scene1Script::Drop0Btn() {
  const Object spoon = find("spoon");
  const Object drop = find("drop2");
  disarmTap("drop0", kSpoonHint);
  play("SelectSound");
  co_await wait(0.05);

  spoon.rotate(-22.417, 0.17, Ease::Linear);
  show("drop2Spoon");
  hide("drop0");
  co_await wait(0.17);

  hide("drop2Spoon");
  show(drop);
  drop.rotate(-197.423, 0.16, Ease::Linear);
  co_await wait(0.16);

  drop.moveLocal({2.58, 0.54}, 0.1, Ease::Linear);
  co_await wait(0.1);

  drop.rotate(-196.079, 0.1, Ease::Linear);
  co_await wait(0.1);

  drop.moveLocal({2.81, -0.49}, 0.4, Ease::Linear);
  co_await wait(0.4);

  play("Drop");
  const Object suds = find("suds");
  // The two alphas add up to 1 at each step: at 166 the drop is at 0.65 and the suds at 0.35, at
  // 90 they are at 0.35 and 0.65, and the final 0 leaves only suds.
  for (const float alpha : {166.F, 139.F, 90.F, 0.F}) {
    drop.setAlpha(alpha / 255);
    suds.setAlpha(1 - alpha / 255);  // the soap foams up as it melts
    co_await wait(0.1);
  }

  spoon.rotate(0, 0.2, Ease::Linear);
  co_await wait(0.15);

  spoon.moveLocal({8.68, 0.99}, 0.4, Ease::Linear);
  co_await wait(0.5);

  arrive("VineGBtl", {4.413, 0.143}, 0.3);
  co_await wait(0.35);

  armTap("VineGBtl", kVinegarTapHint);
}

// The vinegar bottle stretches, and its cap pops off.
Sequence Scene1Script::VinegarBtltn() {
  const Object bottle = find("VineGBtl");
  const Object cap = find("bottle-cap");
  takeTapSilently(bottle, kVinegarTapHint);
  co_await wait(0.2);

  play("BtlCapS");
  bottle.scaleTo({1, 1.2}, 0.2);
  co_await wait(0.15);

  cap.moveLocal({0.007, 1.054}, 0.05, Ease::Linear);
  bottle.scaleTo({1, 1}, 0.05);
  cap.rotate(-50.939, 0.05, Ease::Linear);
  co_await wait(0.05);

  cap.moveLocal({0.355, 1.337}, 0.1, Ease::Linear);
  co_await wait(0.2);

  cap.fade(0.5, 0.1);
  co_await wait(0.1);

  cap.fade(0.5, 0.1);
  co_await wait(0.12);

  cap.fade(0, 0.1);
  co_await wait(0.13);

  // The bottle that was tapped is the one that is now dragged, so the drag is offered only after
  // the tap has been taken and the cap has faded out.
  offer<L1PU1Drag>(bottle, kVinegarDragHint);
  co_await wait(0.03);

  bottle.setColliderEnabled(true);
}

// The vinegar is poured, and the tray of dirty brushes slides in.
Sequence Scene1Script::BtlVin_Wait() {
  const Object bottle = find("VineGBtl");
  co_await wait(0.02);

  bottle.moveLocal({3.7, 1.38}, 0.24, Ease::Linear);
  bottle.rotate(134.91, 0.24, Ease::Linear);
  co_await wait(0.24);

  play("BtlWaterS", "VBtl_Particle");
  // The effect on the water lasts as long as the pouring: it goes off after the 2 s in which the
  // glow fades in.
  find("water").setEffectEnabled(true);
  find("vinegarGlow").fade(1, 2);
  co_await wait(2);

  stop("VBtl_Particle", "BtlWaterS");
  find("water").setEffectEnabled(false);
  co_await sendAway(bottle, 1.38, {2.84, 0.35, 0.45}, {8.62, 0.5, 0.68});

  find("bar1").moveLocal({2.583, -3.58}, 0.5, Ease::Linear);
  co_await wait(0.58);

  kDirtyBrushHint.show();
  // All four are freed together and can be dipped in any order. They share one hint, which goes
  // when any of them is pressed.
  for (const JarBrush& brush : kJarBrushes) makeDraggable<L1PU1Drag>(brush.onTray);
}

Sequence Scene1Script::dipBrush(std::size_t index) {
  const JarBrush& brush = kJarBrushes[index];
  traceStep(brush.step);
  hide(brush.onTray);
  Panel_Sound();
  play("BrushJarParticles");
  co_await wait(0.05);

  show(brush.inJar);
  find(brush.inJar).moveLocal(brush.place, 0.4, Ease::Linear);
  // Counts the brush as its 0.4 s slide begins, not when it ends. The fourth one starts
  // DirtBrushesCleaning, whose 0.6 s wait lets that last slide finish before the swishing is
  // offered.
  soaking.add();
}

}  // namespace tv
