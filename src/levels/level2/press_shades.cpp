// The child drips oil on the glitter, stirs it, presses it into four eye shadows and puts them in
// the drawer.

#include <algorithm>
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {
namespace {

// What lies in a slot of the palette, from first to last.
struct Slot {
  const char* glitter;
  const char* oil;
  const char* mixture;
  const char* pressed;
  const char* mixStep;
};

struct Oiling {
  const char* step;
  Hint cue;  // the bottle has no hand of its own, so one of these shows it a dry slot
  Vec2 pouring;
  const char* drop;
  Vec2 dropEnd;
  float spread;  // the oil layer's x scale
};

struct Pressing {
  const char* step;
  Hint hint;
  const char* mark;    // rings the pan while it is the one to press
  const char* shadow;  // lies on the pan while the stamp works it, so that it is seen to be lifted
  float x;
  float up;
  float down;
  const char* particles;
  bool puffsEarly;  // already on the way down to the second press
  double restWait;
};

// Red, yellow, green and purple, in each table.
// clang-format off
const std::array<Slot, 4> kSlots{{
    {"PourEyeSRed1", "OilLayerRed", "MixtureRed", "EyeSRed1Comp", "RedShadeMix_fun"},
    {"PourEyeSYellow2", "OilLayerYellow", "MixtureYellow", "EyeSYellow2Comp", "YellowShadeMix_fun"},
    {"PourEyeSGreen3", "OilLayerGreen", "MixtureGreen", "EyeSGreen3Comp", "GreenShadeMix_fun"},
    {"PourEyeSPurple4", "OilLayerPurple", "MixturePurple", "EyeSPurple4Comp", "PurpleShadeMix_fun"},
}};

const std::array<Oiling, 4> kOilings{{
    {"ESRedOil_Wait", {"RedOilCue", "RedOilCueAnim"}, {1.358, 1.4}, "ESOilDropRed", {0.17, 0.79}, 1.03},
    {"ESYellowOil_Wait", {"YellowOilCue", "YellowOilCueAnim"}, {1.56, 0.72}, "ESOilDropYellow", {0.364, -0.058}, 1.02754},
    {"ESGreenOil_Wait", {"GreenOilCue", "GreenOilCueAnim"}, {3.25, 1.459}, "ESOilDropGreen", {2.05, 0.72}, 1.019039},
    {"ESPurpleOil_Wait", {"PurpleOilCue", "PurpleOilCueAnim"}, {3.19, 0.72}, "ESOilDropPurple", {1.988, 0.06}, 1.027141},
}};

const std::array<Pressing, 4> kPressings{{
    {"PresserRed_Wait", {"RedPresserInd", "RedPresserAnim"}, "RedPressMark",
     "RedPressShadow", 0.206, 1.19, 0.604, "ESRedParticles", true, 0.52},
    {"PresserYellow_Wait", {"YellowPresserInd", "YellowPresserAnim"}, "YellowPressMark",
     "YellowPressShadow", 0.3681, 0.3, -0.19, "ESYellowParticles", false, 0.52},
    {"PresserGreen_Wait", {"GreenPresserInd", "GreenPresserAnim"}, "GreenPressMark",
     "GreenPressShadow", 2.04, 1.135, 0.63, "ESGreenParticles", false, 0.52},
    {"PresserPurple_Wait", {"PurplePresserInd", "PurplePresserAnim"}, "PurplePressMark",
     "PurplePressShadow", 1.99, 0.371, -0.148, "ESGreenParticles", false, 0.53},
}};
// clang-format on

// The slots that the cue shows first are those nearest the bottle, with nothing in the way.
constexpr std::array<std::size_t, 4> kCueOrder{3, 1, 2, 0};

constexpr Vec2 kOilRest{2.71, -1.29};
constexpr Vec2 kStickRest{2.14, -2.06};
constexpr Vec2 kPresserRest{2.61, -1.51};
constexpr float kMixStep = 0.05F;

const Hint kStickHint{"MixStickPu4Ind", "MixStickPu4Anim"};
const TraySet kShades{{"ES1Ind", "ES1Anim"},
                      {{"ES1_fun", "ES1", "ES1Drawer", "ES1DReact"},
                       {"ES2_fun", "ES2", "ES2Drawer", "ES2DReact"},
                       {"ES3_fun", "ES3", "ES3Drawer", "ES3DReact"},
                       {"ES4_fun", "ES4", "ES4Drawer", "ES4DReact"}},
                      "OBDrawerSound"};

}  // namespace

void L2Scene1S::setUpShades() {
  const auto seekGlitter = [this](const Object& bottle) {
    for (const Oiling& row : kOilings) row.cue.hide();
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
      if (!DropTarget(kSlots[slot].glitter).holds(bottle)) continue;
      if (!oiled[slot]) dripOil(slot);
      return;
    }
  };
  rule<L2PopUp4Drag>("ESOilBtl", {.drag = seekGlitter});

  rule<L2PopUp4Drag>("MixStickPu4", {.press = [this] { Bar1.activate(); },
                                     .drag = [this](const Object& stick) { mixSlots(stick); },
                                     .release = [this] { Bar1.deactivate(); }});

  const auto seekMixture = [this](const Object& presser) {
    if (!DropTarget(kSlots.at(z6).mixture).holds(presser)) return;
    kPressings.at(z6).hint.hide();
    hide(kPressings.at(z6).mark);
    endDrag(presser);
    pressShade(z6);
  };
  rule<L2PopUp4Drag>("EyeShadePresser", {.drag = seekMixture});

  trayRules<L2PopUp4Drag>(kShades, a17, [this] { PopUp5_fun(); });
}

// Grabbed while it slid in, the bottle would go back to that spot when let go: out of reach.
Sequence L2Scene1S::bringOil() {
  arrive("ESOilBtl", kOilRest, 0.45);
  co_await wait(0.45);

  offerOil();
}

void L2Scene1S::offerOil() const {
  const auto dry =
      std::ranges::find_if(kCueOrder, [this](std::size_t slot) { return !oiled[slot]; });
  if (dry != kCueOrder.end()) kOilings.at(*dry).cue.show();
  makeDraggable<L2PopUp4Drag>("ESOilBtl");
}

// The bottle lies down over a slot, lets a drop fall and goes back.
Sequence L2Scene1S::dripOil(std::size_t slot) {
  const Oiling& row = kOilings.at(slot);
  traceStep(row.step);
  const Object bottle = find("ESOilBtl");
  oiled.at(slot) = true;
  ++c4;
  endDrag(bottle);
  hide("ESOilBtlCap");
  bottle.moveLocal(row.pouring, 0.02, Ease::Linear);
  bottle.rotate(90, 0.5, Ease::Linear);
  co_await wait(0.5);

  play("WaterDropSound");
  show(row.drop);
  find(row.drop).moveLocal(row.dropEnd, 0.2, Ease::Linear);
  co_await wait(0.2);

  stop("WaterDropSound");
  hide(row.drop);
  find(kSlots.at(slot).oil).scaleX(row.spread, 0.6);
  co_await wait(0.6);

  bottle.rotate(0, 0.3, Ease::Linear);
  co_await wait(0.3);

  bottle.moveLocal(kOilRest, 0.5, Ease::Linear);
  co_await wait(0.5);

  show("ESOilBtlCap");
  co_await wait(0.1);

  if (c4 == 4) {
    OilBtlOut_Wait();
  } else {
    offerOil();
  }
}

// The bottle makes room for the stick.
Sequence L2Scene1S::OilBtlOut_Wait() {
  co_await wait(0.03);

  find("ESOilBtl").moveLocal({6.82, -1.29}, 0.5, Ease::Linear);
  co_await wait(0.6);

  arrive("MixStickPu4", kStickRest, 0.5);
  co_await wait(0.52);

  setBarFill(0);
  offer<L2PopUp4Drag>("MixStickPu4", kStickHint);
}

void L2Scene1S::mixSlots(const Object& stick) {
  kStickHint.hide();
  for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
    const Slot& row = kSlots[slot];
    if (MixCheck[slot] || !DropTarget(row.oil).holds(stick)) continue;

    traceStep(row.mixStep);
    WipeGesture mixture{.sprites = {row.mixture}, .alphaStep = kMixStep};
    if (!mixture.done()) {
      mixture.step();
      WipeGesture{.sprites = {row.glitter, row.oil}, .alphaStep = -kMixStep}.step();
      continue;
    }
    x1 += 0.25F;
    setBarFill(x1, 0.5);
    MixCheck[slot] = true;
    stirred.add();
  }
}

// Everything is stirred: the stick takes a run-up and leaves, and the presser comes.
Sequence L2Scene1S::ShadesPresser_Wait() {
  const Object stick = find("MixStickPu4");
  co_await wait(0.52);

  Bar1.deactivate();
  endDrag(stick);
  co_await wait(0.12);

  setBarFill(0);
  stick.moveLocal(kStickRest, 0.5, Ease::Linear);
  co_await wait(0.54);

  co_await sendAway(stick, -2.06, {0.88, 0.32, 0.4}, {6.64, 0.53, 0.57});

  arrive("EyeShadePresser", kPresserRest, 0.5);
  co_await wait(0.52);

  offerPresser();
}

void L2Scene1S::offerPresser() const {
  show(kPressings.at(z6).mark);
  offer<L2PopUp4Drag>("EyeShadePresser", kPressings.at(z6).hint);
}

// Two presses, each of which turns half of the mixture into a smooth shade.
Sequence L2Scene1S::pressShade(std::size_t slot) {
  const Pressing& row = kPressings.at(slot);
  traceStep(row.step);
  const bool last = slot + 1 == kSlots.size();
  const Object presser = find("EyeShadePresser");
  show(row.shadow);
  co_await wait(0.1);

  presser.moveLocal({row.x, row.up}, 0.22, Ease::Linear);
  co_await wait(0.26);

  for (const float smoothness : {0.5F, 1.F}) {
    const bool puffsEarly = row.puffsEarly && smoothness == 1;
    presser.moveLocal({row.x, row.down}, 0.26, Ease::Linear);
    if (puffsEarly) play(row.particles);
    co_await wait(0.3);

    play("PresserSound");
    if (!puffsEarly) play(row.particles);
    presser.moveLocal({row.x, row.up}, 0.22, Ease::Linear);
    find(kSlots.at(slot).mixture).fade(1 - smoothness, 0.35);
    find(kSlots.at(slot).pressed).fade(smoothness, 0.35);
    co_await wait(0.22);

    stop(row.particles);
    co_await wait(0.15);
  }

  if (!last) ++z6;
  co_await wait(0.2);

  presser.moveLocal(kPresserRest, 0.5, Ease::Linear);
  hide(row.shadow);
  co_await wait(row.restWait);

  if (last) {
    closePalette();
  } else {
    offerPresser();
  }
}

// The presser leaves, the pop-up closes, and a tray brings the new shades.
Sequence L2Scene1S::closePalette() {
  const Object presser = find("EyeShadePresser");
  co_await sendAway(presser, -1.51, {1.67, 0.3, 0.37}, {6.68, 0.5, 0.63});

  co_await closePopUp("PopUpEndParticle3", "PopUp4", 1.04);
  hide("RedKit");
  find("BarESPu4").moveLocal({1.17, -2.55}, 0.52, Ease::Linear);
  co_await wait(0.54);

  kShades.offer<L2PopUp4Drag>();
}

Sequence L2Scene1S::PopUp5_fun() {
  co_await wait(0.05);

  find("BarESPu4").moveLocal({8.65, -2.55}, 0.52, Ease::Linear);
  co_await wait(0.55);

  SubScene4.deactivate();
  armNext([this] { On_SubScene5(); });
}

}  // namespace tv
