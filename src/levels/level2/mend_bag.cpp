// The child pinches the bag's burst zip together, glues and dries it, opens it and dusts the bag.
#include <algorithm>
#include <array>

#include "engine/node.h"
#include "interaction/hinted_drag.h"
#include "interaction/wiping_tool.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {

struct L2Scene1S::ZipStep {
  std::string step;
  std::string gap;
  Hint hint;
  std::string mended;  // grows over the gap
  double firstWait;
  Vec2 closedNipperAt;
  Vec2 openNipperAt;
  float wiggleAngle;
  float restAngle;
  bool gapGoesEarly = false;  // as the nipper leaves, not once it is back
};

namespace {

constexpr Vec2 kNipperRest{3.53, -1.45};
constexpr Vec2 kClothRest{6.27, -2.85};
constexpr Rect kGlueStrip = Rect::spanning(-0.34, 0.1, -1.79, 2.67);

const Hint kGlueHint{"GlueInd", "GlueID"};
const Hint kFanHint{"GlueDryInd", "DGlueInd"};
const Hint kSwipeHint{"ZipInd", "ZipInd"};
const Hint kClothHint{"CleanDustInd", "DustInd"};

// clang-format off
const std::array<L2Scene1S::ZipStep, 4> kZipSteps{{
    {"ZipStep1_Wait", "zipStep1", {"ZipStep1Ind", "ZipStep1Anim"}, "zipYell1",
     0.05, {2.409, 2.125}, {2.942, 1.375}, -7.231, 0},
    {"ZipStep2_Wait", "zipStep2", {"ZipStep2Ind", "ZipStep2Anim"}, "zipYell2",
     0.05, {2.5, 0.7}, {3.02, -0.06}, -162.09, -180},
    {"ZipStep3_Wait", "zipStep3", {"ZipStep3Ind", "ZipStep3Anim"}, "zipYell3",
     0.35, {2.5, -0.44}, {3.02, -1.2}, -162.09, -180, true},
    {"ZipStep4_Wait", "zipStep4", {"ZipStep4Ind", "ZipStep4Anim"}, "zipYell4",
     0.05, {2.36, -1.3}, {2.88, -2.06}, -7.231, 0}}};
// clang-format on

void offerNipper(const L2Scene1S::ZipStep& step) { offer<L2PU1Drag>("NipperToolClose", step.hint); }

}  // namespace

void L2Scene1S::setUpBag(Fields& fields) {
  zipPopUp = fields.object("zipPopUp");
  zipOpen = fields.object("zipOpen");
  PopUp2 = fields.object("PopUp2");
  bind("Bag_Btn", &L2Scene1S::Bag_Btn);

  const auto seekGap = [this](const Object& nipper) {
    const ZipStep& step = kZipSteps.at(z);
    if (!DropTarget(step.gap).holds(nipper)) return;
    step.hint.hide();
    endDrag(nipper);
    pinchZip(&step);
  };
  rule<L2PU1Drag>("NipperToolClose", {.drag = seekGap});

  z1 = {.sprites = {"glue"}, .alphaStep = 0.0018F, .progressStep = 0.00359F, .fullAlpha = 0.5F};
  const WipingTool bottle{
      .over = kGlueStrip, .hint = kGlueHint, .hintStaysUntilOver = true, .sound = "GlueApplySound"};
  rule<L2PU1Drag>("glue-bottle", bottle.rule(z1, Bar1, [this] { Glue_Wait(); }));

  z2 = {.sprites = {"glue"}, .alphaStep = -0.0018F, .progressStep = 0.00359F};
  const WipingTool fan{.over = "glue", .hint = kFanHint, .hintStaysUntilOver = true};
  rule<L2PU1Drag>("glue1", fan.rule(z2, Bar1, [this] { DryGlue_Wait(); }));

  z3 = {.sprites = {"bagClean"}, .alphaStep = 0.0073F, .progressStep = 0.00729F};
  const WipingTool cloth{.over = "glue", .hint = kClothHint, .sound = "BagCleaningSound"};
  rule<L2PU1Drag>("dustingCloth", cloth.rule(z3, Bar1, [this] { DustingC_Wait(); }));
}

// The bag is tapped: its zip comes close, and the nipper slides in.
Sequence L2Scene1S::Bag_Btn() {
  takeTap("bag", {"BagInd", "AniBagInd"}, "Select1Sound");
  SubScene1.activate();
  co_await wait(0.12);

  co_await openPopUp("PopUp1", 0.4, 0.5);

  arrive("NipperToolClose", kNipperRest, 0.5);
  find("NipperToolOpen").moveLocal({4.063, -2.2}, 0);
  co_await wait(0.53);

  offerNipper(kZipSteps.front());
}

// The nipper works at one gap until its teeth meet, and goes back for the next.
Sequence L2Scene1S::pinchZip(const ZipStep* step) {
  traceStep(step->step);
  const Object closed = find("NipperToolClose");
  const Object open = find("NipperToolOpen");
  const Object gap = find(step->gap);
  co_await wait(step->firstWait);

  closed.moveLocal(step->closedNipperAt, 0.2, Ease::Linear);
  open.moveLocal(step->openNipperAt, 0);
  co_await wait(0.2);

  closed.hide();
  open.show();
  gap.rotate(step->wiggleAngle, 0.2).loop(Loop::Restart, 3);
  co_await wait(0.6);

  gap.setAngle(step->restAngle);
  find(step->mended).scaleX(1, 0.3);
  closed.show();
  open.hide();
  co_await wait(0.1);

  const bool last = step == &kZipSteps.back();
  closed.moveLocal(kNipperRest, last ? 0.4F : 0.5F, Ease::Linear);
  Panel_Sound();
  if (step->gapGoesEarly) gap.hide();
  co_await wait(last ? 0.5 : 0.52);

  gap.hide();
  if (last) {
    offerGlue();
  } else {
    offerNipper(kZipSteps.at(++z));
  }
}

// The zip is whole: the nipper makes way for the glue.
Sequence L2Scene1S::offerGlue() {
  find("NipperToolClose").moveLocal({8.2, -1.45}, 0.5, Ease::Linear);
  co_await wait(0.7);

  zipPopUp.deactivate();
  zipOpen.activate();
  co_await wait(0.1);

  arrive("glue-bottle", {3.49, -1.7}, 0.5);
  co_await wait(0.5);

  offer<L2PU1Drag>("glue-bottle", kGlueHint);
}

// The zip is glued: the bottle leaves, and the fan can dry it.
Sequence L2Scene1S::Glue_Wait() {
  const Object bottle = find("glue-bottle");
  co_await wait(0.1);

  setBarFill(0);
  bottle.moveLocal({3.7, -2.01}, 0);
  co_await wait(0.5);

  bottle.moveLocal({2.98, -2.01}, 0.3, Ease::Linear);
  co_await wait(0.4);

  bottle.moveLocal({8, -1.7}, 0.35, Ease::Linear);
  co_await wait(0.5);

  offer<L2PU1Drag>("glue1", kFanHint);
}

// The glue is dry: the zip gets its slider.
Sequence L2Scene1S::DryGlue_Wait() {
  co_await wait(0.1);

  setBarFill(0);
  show("bag-zip");
  co_await wait(0.15);

  kSwipeHint.show();
  SubScene2.activate();
  co_await wait(0.15);

  check = true;
}

void L2Scene1S::pollZipSwipe() {
  if (!check) return;
  if (swipe.poll() && swipe.down()) {
    check = false;
    kSwipeHint.hide();
    ZipOpen_fun();
    return;
  }
  followZipPull();
}

// While the zip waits for its swipe, its slider runs down with the finger, wherever the swipe is
// made, and the teeth part behind it. It goes back up when the finger lets go and the zip stays
// shut. It is only drawn, so nothing of it is traced.
void L2Scene1S::followZipPull() const {
  constexpr Vec2 kShut{-0.41, 3.9};
  constexpr float kOpenY = -0.42;
  const Object slider = find("bag-zip");
  const Vec2 travel =
      slider.node().parentWorld().inverse().direction(swipe.travel().value_or(Vec2{0, 0}));
  slider.setLocalPosition({kShut.x, std::clamp(kShut.y + travel.y, kOpenY, kShut.y)});
}

// The zip runs, the bag falls open, and then it stands on the table to be dusted.
Sequence L2Scene1S::ZipOpen_fun() {
  play("ZipOpenSound");
  co_await wait(0.2);

  find("bag-zip").moveLocal({-0.41, -0.42}, 0);
  co_await wait(0.4);

  show("BagOpen");
  zipOpen.deactivate();
  co_await wait(0.4);

  co_await growPopUp("PopUp2", 0.8, 0.9);

  hide("BagOpen");
  co_await wait(0.13);

  arrive("dustingCloth", kClothRest, 0.5);
  co_await wait(0.7);

  setBarFill(0);
  offer<L2PU1Drag>("dustingCloth", kClothHint);
}

// The bag is as good as new.
Sequence L2Scene1S::DustingC_Wait() {
  const Object cloth = find("dustingCloth");
  hide("bagDust1", "bagWear");
  co_await wait(0.1);

  cloth.moveLocal(kClothRest, 0);
  co_await wait(0.3);

  cloth.moveLocal({10.34, -2.85}, 0.5, Ease::Linear);
  co_await wait(0.55);

  setBarFill(0);
  SubScene1.deactivate();
  co_await wait(0.16);

  co_await closePopUp("PopUpEndParticle1", "PopUp2", 1.03);
  co_await wait(0.1);

  deactivate(PopUp2, SubScene2);
  SubScene3.activate();
  co_await wait(0.14);

  armNext([this] { On_SubScene3(); });
}

}  // namespace tv
