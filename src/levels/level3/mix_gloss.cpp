// The child finds an old gloss dried up, and mixes a new one of oil, foundation, aloe and powder.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "interaction/wiping_tool.h"
#include "levels/level3/l3_scene1.h"
#include "levels/level3/mixing.h"

namespace tv {

// What sets one pouring bottle apart from the others. The members item and next refer to
// ingredients at namespace scope, so a copy of a row stays good across a sequence's waits; next
// links the steps, from oil to foundation to aloe to powder.
struct L3Scene1::Bottle {
  const char* step;
  const Ingredient& item;
  Vec2 pourAt;
  float tilt;
  const char* particles;
  double lead;  // until the stream lands
  const char* inBowl;
  float inBowlScale;
  double settle;
  float backX, outX;
  const Ingredient& next;
};

namespace {

const Ingredient kOil{{"OilBtlPU4"}, {"OilBtlInd", "OilBtlAnim"}, 16, 23};
const Ingredient kFoundation{{"foundationBtl"}, {"FoundationBtlInd", "FoundationBtlAnim"}, 16, 24};
const Ingredient kAloe{{"AleoVera"}, {"AloeVeraInd", "AloeVeraAnim"}, 16, 23};
const Ingredient kPowder{{"ESKitPU4", "KitPinkPowder"}, {"ESKitPU4Ind", "ESKitPU4Anim"}, 16, 23};

// clang-format off
const std::array<L3Scene1::Bottle, 3> kBottles{{
    {"OilBtl_Wait", kOil, {1.23, 0.73}, 71.3, "OilParticle", 0.15,
     "BowlOil", 0.98, 0.14, -0.15, 5.8, kFoundation},
    {"FoundationBtl_Wait", kFoundation, {1.23, 0.75}, 82.538, "FoundBtlParticles", 0.2,
     "BowlFoundation", 1, 0.14, -0.23, 5.87, kAloe},
    {"AVGel_Wait", kAloe, {0.88, 0.67}, 66.702, "AleoVeraParticle", 0.28,
     "BowlGel", 1, 0.33, -0.42, 5.81, kPowder},
}};
// clang-format on

const Hint kOldGlossHint{"GlossInd", "GlossAnim"};
const Hint kKnifeHint{"KnifeInd", "KnifeAnim"};
const Hint kStickHint{"MixStickPU4Ind", "MixStickPU4Anim"};

constexpr Vec2 kRest{1.49, -2.23};
constexpr Vec2 kKnifeRest{1.54, -1.95};
// Moved from the kit's powder to the heap in the bowl at each step of scraping: 200 steps empty a
// full kit, with the bar at 0.998.
constexpr float kScrapeStep = 0.005;
constexpr int kToolOrder = 17;
constexpr int kInBowlOrder = 22;
constexpr int kScrapingOrder = 26;

}  // namespace

void L3Scene1::setUpGlossMixing(Fields& fields) {
  bind("Gloss_btn", &L3Scene1::Gloss_btn);
  for (const Bottle& row : kBottles) {
    // The rule keeps a reference to row, which holds because kBottles lasts as long as the
    // program.
    rule<L3SubScene4_Drag>(row.item.name(),
                           row.item.over(kGlossPouringArea, [this, &row] { Bottle_Wait(row); }));
  }
  // The powder has no row in the table: its kit is tipped for the knife to scrape instead of being
  // poured.
  rule<L3SubScene4_Drag>("ESKitPU4", kPowder.over(kGlossPouringArea, [this] { ESKitPU4_Wait(); }));

  pinkPowder = {.sprites = {"KitPinkPowder"}, .alphaStep = -kScrapeStep, .progressStep = 0.00499};
  const WipingTool knife{.over = "KitPinkPowder",
                         .hint = kKnifeHint,
                         .sound = "KnifeScratchSound",
                         .particles = "PowderParticle",
                         .atWork = [] {
                           const Object heap = find("BowlESPowder");
                           heap.setAlpha(heap.alpha() + kScrapeStep);
                         }};
  rule<L3SubScene4_Drag>("KnifePU4",
                         raisedWhileHeld(knife.rule(pinkPowder, Bar1, [this] { KnifePU4_Wait(); }),
                                         kToolOrder, kScrapingOrder));

  setUpSway(MixturePU4Flip_fun, "MixturePU4Flip_fun", {"FinalMixturePU4"});
  const StrokeTool stick{Rect::spanning(-1.4, 1.22, 0.56, 1.14), kStickHint, "MixingSound"};
  DragRule stirring = stick.stirring(Bar2, Bar2DM, MixturePU4Flip_fun, kToolOrder, kInBowlOrder);
  // Captures a copy of the old handler before the new one takes its place; reading stirring.drag
  // at the time of the call would make it call itself. The added step puts the bowl's front at 23,
  // above the stick's 22, so the stick looks sunk in the bowl.
  stirring.drag = [stir = stirring.drag](const Object& tool) {
    stir(tool);
    setOrder(kInBowlOrder + 1, "BowlFrontPU4");
  };
  rule<L3SubScene4_Drag>("MixStickPU4", stirring);
  // The ingredients fade out as the mixture fades in, and at each milestone the two alphas add up
  // to 1: 0.7 and 0.3, 0.4 and 0.6, 0.2 and 0.8, 0 and 1.
  helper5 = strokeCounter(
      {.tool = fields.object("MixStickPU4"),
       .milestones = kStirMilestones,
       .fades = {{{"BowlOil", "BowlGel", "BowlFoundation", "BowlESPowder"}, {0.7, 0.4, 0.2, 0}},
                 {{"FinalMixturePU4"}, {0.3, 0.6, 0.8, 1}}},
       .endCount = kStirStrokes,
       .sound = stick.sound,
       .rest = kRest,
       .then = [this] { MixturePU4_fun(); }});
  // A further action at the first milestone, when the mixture begins to show, sets it sloshing.
  helper5.milestones.push_back({kStirMilestones[0], [this] { MixturePU4Flip_fun.start(); }});
}

// The white box carries the used glosses off, and the pop-up opens.
Sequence L3Scene1::PopUp4_fun() {
  co_await wait(0.25);

  deactivate(SubScene2, SubScene3);
  SubScene4.activate();
  find("WhiteBox").moveLocal({6.5, -3.28}, 0.54, Ease::Linear);
  co_await wait(0.58);

  hide("L1", "L5", "L11", "L10");
  co_await wait(1.05);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp4", 1, 1);

  DepthMaskU.activate();
  arrive("GlitetrGloss", {0.02, 0.56}, 0.61);
  co_await wait(0.63);

  armTap("GlitetrGloss", kOldGlossHint);
  DepthMaskU.deactivate();
}

// A shake shows that nothing is left in it.
Sequence L3Scene1::Gloss_btn() {
  const Object gloss = find("GlitetrGloss");
  takeTap(gloss, kOldGlossHint);
  co_await wait(0.1);

  gloss.rotate(27.F, 0.36, Ease::Linear);
  co_await wait(0.36);

  gloss.rotate(0.F, 0.05, Ease::Linear);
  co_await wait(0.07);

  gloss.rotate(-27.F, 0.36, Ease::Linear);
  co_await wait(0.36);

  gloss.rotate(0.F, 0.05, Ease::Linear);
  DepthMaskR.activate();
  co_await wait(0.23);

  gloss.moveLocal({5.77, 0.56}, 0.45, Ease::Linear);
  co_await wait(0.53);

  DepthMaskR.deactivate();
  arrive("BowlBackPU4", {-0.08, -0.16}, 0.52);
  co_await wait(0.55);

  co_await bringIngredient(&kOil);
}

// The pointer must outlive the waits, so callers pass namespace constants. The item can be dragged
// once it has arrived, and its rule starts what follows: Bottle_Wait for a bottle, ESKitPU4_Wait
// for the powder.
Sequence L3Scene1::bringIngredient(const Ingredient* ingredient) {
  arrive(ingredient->name(), kRest, 0.47);
  co_await wait(0.5);

  offer<L3SubScene4_Drag>(ingredient->name(), ingredient->hint);
}

Sequence L3Scene1::Bottle_Wait(Bottle row) {
  traceStep(row.step);
  const Object bottle = find(row.item.name());
  co_await wait(0.02);

  tipOver(bottle, row.pourAt, row.tilt);
  co_await wait(0.27);

  // The bowl's layer grows over 0.95 seconds, the same length that is given to pour; the row's
  // lead allows for the stream to land first, 0.15 seconds for the oil.
  const auto fill = [inBowl = row.inBowl, scale = row.inBowlScale] {
    find(inBowl).scaleTo({scale, scale}, 0.95);
  };
  co_await pour(row.particles, "PourSound", {row.lead, 0.95}, fill);
  co_await wait(row.settle);

  // Leaves at pouring height: the oil draws back from x 1.23 to -0.15, then runs off to 5.8.
  co_await sendAway(bottle, row.pourAt.y, {row.backX, 0.24, 0.4}, {row.outX, 0.52, 0.56});
  co_await bringIngredient(&row.next);
}

Sequence L3Scene1::ESKitPU4_Wait() {
  co_await wait(0.02);

  // The kit stays tipped for the knife until KnifePU4_Wait sends it off.
  tipOver("ESKitPU4", {-1.18, 1.13}, -47.959);
  co_await wait(0.27);

  arrive("KnifePU4", kKnifeRest, 0.4);
  co_await wait(0.42);

  offer<L3SubScene4_Drag>("KnifePU4", kKnifeHint);
}

Sequence L3Scene1::KnifePU4_Wait() {
  co_await wait(0.1);

  setBarFill(0);
  // The knife may have been let go anywhere, so it returns to rest first; sendAway below moves it
  // along that height.
  find("KnifePU4").moveLocal(kKnifeRest, 0.2, Ease::Linear);
  co_await wait(0.3);

  find("ESKitPU4").moveLocal({5.61, 1.02}, 0.52, Ease::Linear);
  co_await wait(0.57);

  co_await sendAway("KnifePU4", kKnifeRest.y, {0.31, 0.35, 0.42}, {5.561, 0.5, 0.53});

  arrive("MixStickPU4", kRest, 0.46);
  co_await wait(0.48);

  // Unlike offer, armStrokes takes no hint, so the hint is shown here; it resets the marker and
  // arms the counter before the stick can be dragged.
  kStickHint.show();
  armStrokes<L3SubScene4_Drag>(helper5);
}

Sequence L3Scene1::MixturePU4_fun() {
  const Object stick = helper5.tool;
  MixturePU4Flip_fun.stopped = true;
  stick.setOrder(23);
  co_await wait(0.1);

  resetMarker();
  stick.moveLocal({0.4, kRest.y}, 0.35, Ease::Linear);
  co_await wait(0.43);

  FLipGlossBack.activate();
  stick.moveLocal({5.89, kRest.y}, 0.52, Ease::Linear);
  co_await wait(0.52);

  // Down from the 23 set while stirring, once the stick has left the bowl.
  setOrder(kInBowlOrder, "BowlFrontPU4");
  co_await wait(0.4);

  find("BowlBackPU4").moveLocal({7.24, -0.16}, 0.53, Ease::Linear);
  co_await wait(0.6);

  co_await bringGlossBottle();
}

}  // namespace tv
