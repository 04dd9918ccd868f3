// The child pours wax, oil and cream into the pot, lights the stove, stirs, and colours it pink.

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"
#include "levels/level3/mixing.h"

namespace tv {

// One row of data runs Dish_Wait for an ingredient that is poured and then followed by another
// drag. The two references point at constants of this file, so a copied row still refers to valid
// items.
struct L3Scene1::Dish {
  const char* step;
  const Ingredient& item;  // its second layer is what it holds
  Vec2 pourAt;
  float tilt;
  const char* particles;
  const char* sound;
  const char* inPot;
  float inPotScale;
  // The height for leaving is separate from pourAt: the plate pours at 2.312 and leaves at 2.261,
  // while the bowl uses 2.61 for both.
  float backX, outX, leavingY;
  const Ingredient& next;
};

namespace {

const Ingredient kBeans{{"Plate", "PlateBeans"}, {"BeansInd", "BeansAnim"}, 17, 25};
const Ingredient kFluid{
    {"BowlBack", "bowl-liquid", "BowlFront"}, {"BowlFluidInd", "BowlFluidAnim"}, 17, 25};
const Ingredient kCream{{"CreamBtl"}, {"CreamInd", "CreamAnim"}, 17, 25};
const Ingredient kColour{{"ColorBtl"}, {"ColorBtlInd", "ColorBtlAnim"}, 17, 25};

const L3Scene1::Dish kPlate{
    "PlateBeans_Wait", kBeans, {0.226, 2.312}, 45.913, "BeansParticle", "PowderSound",
    "CPBeans",         1,      -0.56,          6,      2.261,           kFluid};
const L3Scene1::Dish kBowl{"BowlFluid_Wait", kFluid,      {0.438, 2.61},  39.598,
                           "BowlParticle",   "PourSound", "CPBowlLiquid", 0.74,
                           -0.501,           5.69,        2.61,           kCream};

const Hint kKnobHint{"StoveButtonInd", "StoveButtonAnim"};
const Hint kStickHint{"MixtureStickPU3Ind", "MixtureStickPU3Anim"};

constexpr Rect kOverPot = Rect::spanning(-1.601, 1.171, 1.314, 2.181);
constexpr Rect kStickReach = Rect::spanning(-0.931, 1.093, 2.155, 2.839);
constexpr Vec2 kIngredientRest{1.46, -1.96};
constexpr Vec2 kStickRest{1.69, -0.78};
constexpr int kOverPotOrder = 25;
constexpr int kInPotOrder = 23;

}  // namespace

void L3Scene1::setUpCooking(Fields& fields) {
  bind("StoveButtonUp1_btn", &L3Scene1::StoveButtonUp1_btn);
  rule<L3SubScene3_Drag>("Plate", kBeans.over(kOverPot, [this] { Dish_Wait(kPlate); }));
  rule<L3SubScene3_Drag>("BowlBack", kFluid.over(kOverPot, [this] { Dish_Wait(kBowl); }));
  rule<L3SubScene3_Drag>("CreamBtl", kCream.over(kOverPot, [this] { CreamBtl_Wait(); }));
  rule<L3SubScene3_Drag>("ColorBtl", kColour.over(kOverPot, [this] { ColorBtl_Wait(); }));

  // Both sticks share the reach, sound, bar and orders, and differ in hint and sway. The sway is
  // taken by reference and handed on to the rule, so pass one that lives as long as the scene.
  const auto stirring = [this](const char* stick, std::optional<Hint> hint, FlipLoop& sway) {
    const StrokeTool tool{kStickReach, std::move(hint), "MixingSound"};
    rule<L3SubScene3_Drag>(stick, tool.stirring(Bar2, Bar2DM, sway, kOverPotOrder, kInPotOrder));
  };

  setUpSway(Mixture1PU3Flip_fun, "Mixture1PU3Flip_fun", {"Mixture1PU3"});
  stirring("MixtureStickPU3", kStickHint, Mixture1PU3Flip_fun);
  // The ingredients and the mixture fade in opposite directions over four steps: 0.7 against 0.3
  // at the first, 0 against 1 at the last. Keep the two lists the same length so that they stay
  // matched.
  helper3 = strokeCounter({.tool = fields.object("MixtureStickPU3"),
                           .milestones = kStirMilestones,
                           .fades = {{{"CPBeans", "CPBowlLiquid", "CPCream"}, {0.7, 0.5, 0.2, 0}},
                                     {{"Mixture1PU3"}, {0.3, 0.5, 0.8, 1}}},
                           .endCount = kStirStrokes,
                           .sound = "MixingSound",
                           .rest = kStickRest,
                           .then = [this] { Mixing_fun(); }});
  // This has to follow the assignment above, which replaces the whole counter. It adds one more
  // effect at the first milestone: the mixture starts to sway there.
  helper3.milestones.push_back({kStirMilestones[0], [this] { Mixture1PU3Flip_fun.start(); }});

  // Mixture1PU3 sways here too, because it can still be seen while it fades from 0.7 down to 0 in
  // the second round.
  setUpSway(Mixture2PU3Flip_fun, "Mixture2PU3Flip_fun", {"Mixture1PU3", "Mixture2PU3"});
  stirring("MixtureStick2PU3", std::nullopt, Mixture2PU3Flip_fun);
  helper4 = strokeCounter({.tool = fields.object("MixtureStick2PU3"),
                           .milestones = kStirMilestones,
                           .fades = {{{"Mixture1PU3", "CPDropLiq"}, {0.7, 0.4, 0.2, 0}},
                                     {{"Mixture2PU3"}, {0.3, 0.6, 0.8, 1}}},
                           .endCount = kStirStrokes,
                           .sound = "MixingSound",
                           .rest = kStickRest,
                           .then = [this] { Mixture2_fun(); }});
}

Sequence L3Scene1::bringStove() {
  arrive("Stove", {-0.09, 0}, 0.63);
  co_await wait(0.67);

  arrive("Plate", kIngredientRest, 0.45);
  co_await wait(0.48);

  offer<L3SubScene3_Drag>(kBeans.name(), kBeans.hint);
}

// The row is taken by value, so it sits in the coroutine's own frame and outlives the waits.
Sequence L3Scene1::Dish_Wait(Dish row) {
  traceStep(row.step);
  const Object dish = find(row.item.name());
  // An item with a single layer, such as kCream or kColour, cannot be used in a row, because the
  // second layer is read here.
  const Object contents = find(row.item.layers[1]);
  co_await wait(0.02);

  tipOver(dish, row.pourAt, row.tilt);
  co_await wait(0.23);

  const auto fill = [contents, inPot = find(row.inPot), scale = row.inPotScale] {
    contents.fade(0.6, 1);
    inPot.scaleTo({scale, scale}, 1.2);
  };
  co_await pour(row.particles, row.sound, {0, 1.2}, fill, row.item.layers[1]);
  co_await wait(0.1);

  co_await sendAway(dish, row.leavingY, {row.backX, 0.34, 0.4}, {row.outX, 0.52, 0.56});

  // The row names its successor, so the plate brings the bowl and the bowl brings the cream
  // bottle, where CreamBtl_Wait takes over.
  arrive(row.next.name(), kIngredientRest, 0.45);
  co_await wait(0.48);

  offer<L3SubScene3_Drag>(row.next.name(), row.next.hint);
}

Sequence L3Scene1::CreamBtl_Wait() {
  co_await wait(0.02);

  tipOver("CreamBtl", {-0.491, 2.413}, -118.533);
  co_await wait(0.27);

  co_await pour("CreamParticle", "PourSound", {0.25, 0.85}, [] {
    find("CPCream").scaleTo({1, 1}, 0.85);
  });
  co_await wait(0.1);

  co_await sendAway("CreamBtl", 2.413, {-1.246, 0.24, 0.4}, {5.8, 0.52, 0.56});

  armTap("StoveButtonUp1", kKnobHint);
}

Sequence L3Scene1::StoveButtonUp1_btn() {
  takeTap("StoveButtonUp1", kKnobHint);
  co_await wait(0.05);

  hide("StoveButtonUp1");
  show("StoveButtonUp2");
  co_await wait(0.02);

  show("Fire");
  co_await wait(0.23);

  keepPlaying("smokeParticle");
  arrive("MixtureStickPU3", kStickRest, 0.48);
  co_await wait(0.53);

  // armStrokes is given no hint, so the first stick's is shown by hand. The second stick was set
  // up with none.
  kStickHint.show();
  armStrokes<L3SubScene3_Drag>(helper3);
}

// Ends either round of stirring. The stick goes back to the over-pot order before it leaves, and
// thenWait sets how soon the caller goes on. With 0.45 in Mixing_fun the colour bottle sets out
// 0.07 before the stick's 0.52 slide ends; with 0.53 in Mixture2_fun the stick has stopped first.
Sequence L3Scene1::putStickAway(Object stick, FlipLoop* sway, double thenWait) {
  sway->stopped = true;
  stick.setOrder(kOverPotOrder);
  co_await wait(0.1);

  resetMarker();
  co_await wait(0.1);

  co_await sendAway(stick, kStickRest.y, {0.58, 0.35, 0.44}, {5.91, 0.52, thenWait});
}

// It has all melted together, and wants a colour.
Sequence L3Scene1::Mixing_fun() {
  co_await putStickAway(helper3.tool, &Mixture1PU3Flip_fun, 0.45);

  arrive("ColorBtl", kIngredientRest, 0.48);
  co_await wait(0.52);

  offer<L3SubScene3_Drag>(kColour.name(), kColour.hint);
}

// One squeeze, one drop.
Sequence L3Scene1::ColorBtl_Wait() {
  const Object bottle = find("ColorBtl");
  const Object drop = find("ColorBtlDrop");
  co_await wait(0.05);

  tipOver(bottle, {0.422, 2.656}, 119.523);
  co_await wait(0.24);

  bottle.scaleX(0.75, 0.5);
  co_await wait(0.5);

  bottle.scaleX(1, 0.3);
  co_await wait(0.3);

  play("WaterDropSound");
  drop.show();
  drop.moveLocal({-0.159, 1.69}, 0.55, Ease::Linear);
  // The fade takes 0.7 but the fall 0.55, so the drop has not quite faded when it lands; hide ends
  // it as CPDropLiq takes its place.
  drop.fade(0, 0.7);
  co_await wait(0.55);

  drop.hide();
  show("CPDropLiq");
  co_await wait(0.1);

  co_await sendAway(bottle, 2.656, {-0.76, 0.3, 0.36}, {5.99, 0.5, 0.52});
  co_await wait(0.15);

  arrive("MixtureStick2PU3", kStickRest, 0.48);
  co_await wait(0.51);

  armStrokes<L3SubScene3_Drag>(helper4);
}

// The lipstick is cooked: the stove goes off and leaves.
Sequence L3Scene1::Mixture2_fun() {
  co_await putStickAway(helper4.tool, &Mixture2PU3Flip_fun, 0.53);

  // Undoes StoveButtonUp1_btn in the same order: knob, fire, smoke. The smoke was started with
  // keepPlaying and is stopped here.
  hide("StoveButtonUp2");
  show("StoveButtonUp1");
  co_await wait(0.03);

  hide("Fire");
  co_await wait(0.05);

  stop("smokeParticle");
  co_await wait(0.2);

  find("Stove").moveLocal({7.5, 0}, 0.52, Ease::Linear);
  co_await wait(0.55);

  co_await bringCaseBack();
}

}  // namespace tv
