// The child opens the eye-shadow palette, throws its broken pans away, brushes the slots clean and
// pours glitter into them.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {

// Takes the child through the palette as a chain of coroutines: two taps open it and bring it
// close, the broken pans are dragged to the bin, the brush clears the dust, and the bottles pour
// one after another. setUpPalette registers the taps and drag rules up front, and the sequences
// arm or offer each object when its turn comes. Moves and fades start without blocking, so the
// waits after them set the pace. binnedPans and brushedSlots count the finished slots, and the
// last bottle hands over to bringOil.
struct L2Scene1S::BrokenPan {
  const char* step;
  const char* name;
  float angle;  // at which it drops into the bin
  const char* dust;
  const char* dustStep;
};

// One row holds what differs between the bottles, so bringGlitter and pourGlitter need only the
// slot's index.
struct L2Scene1S::GlitterBottle {
  const char* step;
  const char* name;
  Hint hint;
  Rect target;
  const char* cap;
  const char* particles;
  const char* glitter;  // in the slot
  Vec2 pouring;
  // Positive in the first two rows and negative in the last two, so the pairs tip opposite ways.
  float angle;
  // Smaller than pouring.x in each row, which gives the exit a run-up: the red bottle goes from
  // 0.78 back to 0.16 and then out to 7.46.
  float backX;
  float awayX;
  double awayWait;
};

namespace {

// The drag rules keep references to these rows, so the table has to outlive them, as a namespace
// constant does. The row number is also the index into DustCheck.
const std::array<L2Scene1S::BrokenPan, 4> kPans{{
    {"EyeSRedBroke1_Wait", "EyeSRedBroke1", 54.667, "EyeSRedDust1", "ESRedDust_fun"},
    {"EyeSYellowBroke2_Wait", "EyeSYellowBroke2", -54.667, "EyeSYellowDust2", "ESYellowDust_fun"},
    {"EyeSGreenBroke3_Wait", "EyeSGreenBroke3", 54.667, "EyeSGreenDust3", "ESGreenDust_fun"},
    {"EyeSPurpleBroke4_Wait", "EyeSPurpleBroke4", -54.667, "EyeSPurpleDust4", "ESPurpleDust_fun"},
}};

// clang-format off
const std::array<L2Scene1S::GlitterBottle, 4> kBottles{{
    {"RedGlitter_Wait", "RedGlitterBtl", {"RedBtlInd", "RedBtlID"},
     Rect::spanning(-1.54, -0.5, -0.5, 0.22), "RedBCap", "RedGlitlerParticle",
     "PourEyeSRed1", {0.78, 2.01}, 119.912, 0.16, 7.46, 0.4},
    {"YellowGlitter_Wait", "YellowGlitterBtl", {"YellowBtlInd", "YellowBtlID"},
     Rect::spanning(-1.42, -0.27, -1.68, -0.57), "YellowBCap", "YellGlitlerParticle",
     "PourEyeSYellow2", {1.04, 1.16}, 119.912, 0.22, 7.46, 0.4},
    {"GreenGlitter_Wait", "GreenGlitterBtl", {"GreenBtlInd", "GreenBtlID"},
     Rect::spanning(0.32, 1.35, -0.39, 0.06), "GreenBCap", "GreenGlitlerParticle",
     "PourEyeSGreen3", {1.12, 1.91}, -119.912, 0.44, 7.27, 0.4},
    {"PurpleGlitter_Wait", "PurpleGlitterBtl", {"PurpleBtlInd", "PurpleBtlID"},
     Rect::spanning(0.28, 1.35, -1.15, -0.73), "PurpleBCap", "PurpleGlitlerParticle",
     "PourEyeSPurple4", {1.06, 1.21}, -119.912, 0.39, 7.05, 0.42},
}};
// clang-format on

const Rect kBinMouth = Rect::spanning(-0.4, 0.54, -2.262, -2.054);
// Sorting orders: in front of the bin, and behind its front.
constexpr int kOverBin = 13;
constexpr int kInBin = 11;
constexpr Vec2 kBrushRest{3.05, -2.37};

const Hint kShutKitHint{"RedKitScene1Ind", "RedKitScene1Anim"};
const Hint kOpenKitHint{"RedKitZoomOutInd", "RTZoomOutAnim"};
const Hint kThrowHint{"EyeSInDustbinInd", "EyeSInDustbinAnim"};
const Hint kBinArrow{"DustinArrow", "DustinInd"};
const Hint kBrushHint{"BrushESInd", "BrushESAnim"};

}  // namespace

void L2Scene1S::setUpPalette(Fields& fields) {
  RedKitOpen = fields.object("RedKitOpen");
  EyeShadesDust = fields.object("EyeShadesDust");
  bind("RedKitOpen_btn", &L2Scene1S::RedKitOpen_btn);
  bind("RedKitZoom_btn", &L2Scene1S::RedKitZoom_btn);

  for (const BrokenPan& pan : kPans) {
    const auto lift = [] {
      kThrowHint.hide();
      kBinArrow.show();
    };
    const auto drop = [this, &pan] {
      kBinArrow.hide();
      show(pan.dust);
      throwPanAway(pan);
    };
    const auto putBack = [&pan] {
      setOrder(kInBin, pan.name);
      kBinArrow.hide();
    };
    rule<L2PopUp4Drag>(pan.name, {.press = lift,
                                  .drag = [&pan] { setOrder(kOverBin, pan.name); },
                                  .target = kBinMouth,
                                  .drop = drop,
                                  .release = putBack});
  }

  const auto takeBrush = [this] {
    kBrushHint.hide();
    Bar1.activate();
  };
  // The brush has no target: the drag callback does the work while it moves, and the bar is up
  // only while the brush is held.
  rule<L2PopUp4Drag>("BrushEyeShade", {.press = takeBrush,
                                       .drag = [this](const Object& brush) { dustSlots(brush); },
                                       .release = [this] { Bar1.deactivate(); }});

  for (std::size_t slot = 0; slot < kBottles.size(); ++slot) {
    const GlitterBottle& bottle = kBottles[slot];
    // The index is captured by value because the loop variable is gone by the time a drop happens.
    // The bottle reference points into kBottles and stays valid.
    rule<L2PopUp4Drag>(bottle.name, {.drag = [&bottle] { bottle.hint.hide(); },
                                     .target = bottle.target,
                                     .drop = [this, slot] { pourGlitter(slot); }});
  }
}

Sequence L2Scene1S::On_SubScene4() {
  co_await switchSubScene(SceneName::L2Subscene_2);

  SubScene4.activate();
  armTap("RedKit", kShutKitHint);
}

// The pop-up opens, and then the palette's lid.
Sequence L2Scene1S::RedKitOpen_btn() {
  takeTap("RedKit", kShutKitHint, "Select1Sound");
  co_await wait(0.1);

  DimScreen.setOrder(8);
  co_await openPopUp("PopUp4", 1, 1);

  const Object lid = find("RedKitClose");
  lid.moveLocal({1.156, 1.154}, 0.5, Ease::Linear);
  co_await wait(0.65);

  lid.fade(0, 0.4);
  co_await wait(0.4);

  RedKitOpen.activate();
  lid.hide();
  armTap(RedKitOpen, kOpenKitHint);
}

// The palette comes closer, and the bin slides in.
Sequence L2Scene1S::RedKitZoom_btn() {
  takeTap(RedKitOpen, kOpenKitHint, "Select1Sound");
  RedKitOpen.scaleTo({1.075669, 1.01087}, 0.7);
  co_await wait(0.75);

  arrive("dustbin", {0.72, -2.1}, 0.5);
  co_await wait(0.6);

  find("dustbin").moveLocal({1.24, -2.1}, 0.35, Ease::Linear);
  co_await wait(0.4);

  kThrowHint.show();
  EyeShadesDust.activate();
  // The pans go live together, so the child may bin them in whatever order, and a second
  // throwPanAway may start while the first still runs.
  for (const BrokenPan& pan : kPans) makeDraggable<L2PopUp4Drag>(pan.name);
}

// A pan shrinks, tips and drops into the bin.
Sequence L2Scene1S::throwPanAway(BrokenPan row) {
  traceStep(row.step);
  const Object pan = find(row.name);
  co_await wait(0.03);

  pan.scaleTo({0.4459018, 0.3680953}, 0.03);
  co_await wait(0.07);

  pan.moveLocal({0.1, -2.14}, 0.04, Ease::Linear);
  co_await wait(0.05);

  pan.rotate(row.angle, 0.26, Ease::Linear);
  // From here the pan sorts behind the bin's front, so the fall to y -3.2 looks like a drop
  // inside.
  pan.setOrder(kInBin);
  co_await wait(0.27);

  play("Put6Sound");
  pan.moveLocal({0.1, -3.2}, 0.18, Ease::Linear);
  co_await wait(0.18);

  pan.hide();
  binnedPans.add();
}

// The bin makes room for the brush.
Sequence L2Scene1S::DustBrushES_Wait() {
  co_await wait(0.1);

  find("dustbin").moveLocal({6.64, -2.1}, 0.5, Ease::Linear);
  co_await wait(0.6);

  arrive("BrushEyeShade", kBrushRest, 0.4);
  co_await wait(0.42);

  setBarFill(0);
  offer<L2PopUp4Drag>("BrushEyeShade", kBrushHint);
}

void L2Scene1S::dustSlots(const Object& brush) {
  for (std::size_t slot = 0; slot < kPans.size(); ++slot) {
    const BrokenPan& pan = kPans[slot];
    // A finished slot is skipped, or it would be counted again at the next call. The loop goes on
    // after a hit, so a brush over two slots works on both.
    if (DustCheck[slot] || !DropTarget(pan.dust).holds(brush)) continue;

    traceStep(pan.dustStep);
    WipeGesture dusting{.sprites = {pan.dust}, .alphaStep = -0.07F};
    // The gesture is built anew at each call and can't carry progress itself. A call either takes
    // a step or, once the wipe is done, counts the slot, so the count comes a call after the last
    // step.
    if (!dusting.done()) {
      dusting.step();
      continue;
    }
    DustCheck[slot] = true;
    // Four slots at 0.25 add up to 1.
    y1 += 0.25F;
    setBarFill(y1);
    brushedSlots.add();
  }
}

// The slots are clean: the brush takes a run-up and leaves.
Sequence L2Scene1S::DustBrushOut_Wait() {
  const Object brush = find("BrushEyeShade");
  co_await wait(0.6);

  // The last slot may come clean while the child still holds the brush, so the drag has to end
  // before the sequence moves it.
  endDrag(brush);
  co_await wait(0.13);

  Bar1.deactivate();
  setBarFill(0);
  brush.moveLocal(kBrushRest, 0.4, Ease::Linear);
  co_await wait(0.3);

  brush.moveLocal({1.75, -2.37}, 0.3, Ease::Linear);
  co_await wait(0.4);

  brush.moveLocal({6.62, -2.371}, 0.37, Ease::Linear);
  co_await wait(0.45);

  bringGlitter(0);
}

Sequence L2Scene1S::bringGlitter(std::size_t slot) {
  const GlitterBottle& bottle = kBottles.at(slot);
  arrive(bottle.name, {2.55, -1.28}, 0.5);
  co_await wait(0.52);

  offer<L2PopUp4Drag>(bottle.name, bottle.hint);
}

// A bottle tips over its slot, fills it and leaves.
Sequence L2Scene1S::pourGlitter(std::size_t slot) {
  const GlitterBottle& row = kBottles.at(slot);
  traceStep(row.step);
  const Object bottle = find(row.name);
  co_await wait(0.03);

  hide(row.cap);
  // Zero seconds: the bottle jumps to its pouring place, wherever in the target it was dropped.
  bottle.moveLocal(row.pouring, 0, Ease::Linear);
  bottle.rotate(row.angle, 0.6, Ease::Linear);
  co_await wait(0.6);

  play("GlitterPouring");
  keepPlaying(row.particles);
  co_await wait(0.15);

  find(row.glitter).scaleTo({1, 1}, 1.2);
  co_await wait(1.3);

  stop(row.particles, "GlitterPouring");
  co_await sendAway(bottle, row.pouring.y, {row.backX, 0.35, 0.42},
                    {row.awayX, 0.35, row.awayWait});

  // Slot 2 gives 3 < 4 and brings the last bottle; slot 3 gives 4 < 4, which fails, and the oil
  // comes instead.
  if (slot + 1 < kBottles.size()) {
    bringGlitter(slot + 1);
  } else {
    bringOil();
  }
}

}  // namespace tv
