// The child lays the wet brushes on a towel and blow-dries them.
#include <fmt/core.h>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

const Hint kWetBrushHint{"CleanBrusInd", "CleanBrusAnim"};
const Hint kDryerHint{"DryerInd", "DryerAnim"};

// One brush as it lies on the tray. A row's index is also the brush's index in towelBrushes, so
// the two must keep the same order.
struct WetBrush {
  const char* step;
  const char* onBar;  // its children are its drops
  // The target for laying the brush down, shown while the brush is dragged. It is hidden
  // afterwards, but blowDry still measures the dryer against it.
  const char* place;
  // How it rocks to rest on the towel.
  float firstAngle;
  float secondAngle;
  // Shorter than the first turn's 0.4 seconds, so the second turn is started before the first has
  // run its time.
  double firstWait;
};
constexpr std::array<WetBrush, 4> kWetBrushes = {{
    {"BrushC1_Wait", "b1BarClean", "b1TReact", 9.493, -3.492, 0.35},
    {"BrushC2_Wait", "b2BarClean", "b2TReact", 12.239, -5.341, 0.35},
    {"BrushC3_Wait", "b3BarClean", "b3TReact", 10.364, -9.897, 0.2},
    {"BrushC4_Wait", "b4BarClean", "b4TReact", 11.799, -4.916, 0.35},
}};

// Ties a brush to the air and sound that play over it. The field brush is a zero-based index into
// kWetBrushes and towelBrushes, so the row for DryB4_fun holds 3.
struct DryerSlot {
  const char* step;
  std::size_t brush;
  const char* air;
  const char* sound;
};
constexpr std::array<DryerSlot, 4> kDryerSlots = {{
    {"DryB4_fun", 3, "DryerParticles1", "DryerSound1"},
    {"DryB1_fun", 0, "DryerParticles2", "DryerSound2"},
    {"DryB3_fun", 2, "DryerParticles3", "DryerSound3"},
    {"DryB2_fun", 1, "DryerParticles4", "DryerSound4"},
}};

// The dryer comes to rest here, and returns here before it is sent away.
constexpr Vec2 kDryerRest{1.06, -4.74};

// Drops are drawn one step above their brush: 18 and 19 while it is dragged, 14 and 15 when it is
// put back.
void setOrderWithDrops(const Object& brush, int order) {
  brush.setOrder(order);
  for (const Object& drop : brush.children()) drop.setOrder(order + 1);
}

// Stops all four slots, so callers needn't know which were blowing.
void switchDryerOff() {
  for (const DryerSlot& slot : kDryerSlots) stop(slot.air, slot.sound);
}

}  // namespace

void Scene1Script::setUpDrying(Fields& fields) {
  // The scene's names count from 1: index 0 fetches b1Clean, the brush on the tray, and b1Table,
  // its double on the towel.
  for (std::size_t index = 0; index < kWetBrushes.size(); ++index) {
    TowelBrush& state = towelBrushes[index];
    state.onBar = fields.object(fmt::format("b{}Clean", index + 1));
    state.onTowel = fields.object(fmt::format("b{}Table", index + 1));
    state.drops.alphaStep = -0.015;
    for (const Object& drop : state.onTowel.children()) state.drops.sprites.push_back(drop.name());

    const char* place = kWetBrushes[index].place;
    const auto lift = [place](const Object& brush) {
      setOrderWithDrops(brush, 18);
      show(place);
    };
    const auto putBack = [place](const Object& brush) {
      hide(place);
      setOrderWithDrops(brush, 14);
    };
    // The index is captured by value because the rule outlives the loop.
    rule<S1Panel3Drag>(kWetBrushes[index].onBar, {.drag = lift,
                                                  .target = place,
                                                  .drop = [this, index] { layBrushOnTowel(index); },
                                                  .release = putBack});
  }

  const auto putDryerDown = [this] {
    deactivate(Bar1);
    switchDryerOff();
  };
  // The dryer has no target and no drop: the drying happens during the drag itself, and letting go
  // just switches the air off and puts the bar away.
  rule<S1Panel3Drag>("dryer", {.press = [this] { activate(Bar1); },
                               .drag = [this](const Object& dryer) { blowDry(dryer); },
                               .release = putDryerDown});
}

// The tray slides in, and then the wet brushes slide onto it.
Sequence Scene1Script::bringWetBrushes() {
  show("table-front");
  co_await wait(0.1);

  find("barPanel3").moveLocal({-0.04, -3.35}, 0.5, Ease::Linear);
  co_await wait(0.5);

  find("CleanBrushesOb").moveLocal({-7.15, 0}, 0.75, Ease::Linear);
  co_await wait(0.76);

  kWetBrushHint.show();
  for (const WetBrush& brush : kWetBrushes) makeDraggable<S1Panel3Drag>(brush.onBar);
}

// Each call keeps its own index, so a second brush can be laid down while the first is still
// rocking.
Sequence Scene1Script::layBrushOnTowel(std::size_t index) {
  const WetBrush& brush = kWetBrushes[index];
  const Object onTowel = towelBrushes[index].onTowel;
  traceStep(brush.step);
  kWetBrushHint.hide();
  hide(brush.place);
  // The brush changes objects here: the one from the tray goes, and its double on the towel
  // appears after the short wait.
  deactivate(towelBrushes[index].onBar);
  co_await wait(0.05);

  Panel_Sound();
  activate(onTowel);
  onTowel.rotate(brush.firstAngle, 0.4, Ease::Linear);
  co_await wait(brush.firstWait);

  onTowel.rotate(brush.secondAngle, 0.4, Ease::Linear);
  co_await wait(0.35);

  onTowel.rotate(0, 0.4, Ease::Linear);
  dried.add();
}

Sequence Scene1Script::Dryer_Fun() {
  co_await wait(0.1);

  arrive("dryer", kDryerRest, 0.4);
  co_await wait(0.43);

  setBarFill(0);
  offer<S1Panel3Drag>("dryer", kDryerHint);
}

// It blows only while it is over a brush, wet or dry.
void Scene1Script::blowDry(const Object& dryer) {
  for (const DryerSlot& slot : kDryerSlots) {
    if (!DropTarget(kWetBrushes[slot.brush].place).holds(dryer)) {
      stop(slot.air, slot.sound);
      continue;
    }
    keepPlaying(slot.air, slot.sound);
    kDryerHint.hide();
    traceStep(slot.step);
    dryBrush(towelBrushes[slot.brush]);
  }
}

// Called for each drag step over the brush. The drops fade first; the next call after they are
// done counts the brush, and the dry flag keeps further calls from counting it again. Each brush
// adds 0.25 to the bar, so four add up to 1.
void Scene1Script::dryBrush(TowelBrush& brush) {
  if (!brush.drops.done()) {
    brush.drops.step();
  } else if (!brush.dry) {
    brush.dry = true;
    x10 += 0.25F;
    setBarFill(x10, 0.2);
    ++b2;
  }
  if (b2 == 4) DryerOut_fun();
}

// The dryer leaves and the pop-up closes: the clean brushes are back in their boxes.
Sequence Scene1Script::DryerOut_fun() {
  const Object dryer = find("dryer");
  // Moves b2 past 4 before the first wait, so that later calls of dryBrush can't start this
  // sequence a second time.
  b2 = 5;
  endDrag(dryer);
  switchDryerOff();
  co_await wait(0.23);

  // blowDry finishes its loop over the slots even after the first switch-off, so a later slot may
  // have started its sound again.
  for (const DryerSlot& slot : kDryerSlots) stop(slot.sound);
  deactivate(Bar1);
  co_await wait(0.1);

  setBarFill(0);
  co_await wait(0.02);

  // The drag may have ended anywhere over the towel, so the dryer goes back to its resting place
  // before it leaves.
  dryer.moveLocal(kDryerRest, 0.1, Ease::Linear);
  co_await wait(0.2);

  co_await sendAway(dryer, -4.74, {0.04, 0.4, 0.52}, {5.35, 0.4, 0.4});

  co_await closePopUp("PopUpEndParticle", "p3", 1.05);

  deactivate(SubScene1, SubScene2, SubScene3);
  co_await wait(0.06);

  activate(SubScene4, SubScene5);
  show("b1Brush1", "b1Brush2", "box2ReactBrush1", "box2ReactBrush2", "box2ReactFront",
       "box1ReactFront");
  co_await wait(0.15);

  armNext([this] { On_SubScene4(); });
}

void S1DryerCdrag::pressed() {
  // Other objects keep their colliders. The values are absolute, so pressing the dryer repeatedly
  // changes nothing more.
  if (object().name() != "dryer") return;
  object().setColliderSize({1.63, 2.36});
  object().setColliderCentre({-0.1303213, -0.06713533});
}

}  // namespace tv
