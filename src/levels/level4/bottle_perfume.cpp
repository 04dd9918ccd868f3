// The child funnels the mixture into its bottle, lets it age, tops it up with water and caps it.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// A pair is used twice, where its step is offered or armed and again in the rule or takeTap that
// answers the child. Both places must name the same constant.
const Hint kFunnelHint{"AddWaterInInd", "AddWaterInID"};
const Hint kBowlHint{"2BowlInd", "2BowlID"};
const Hint kFunnelOffHint{"AddWaterBtnInd", "AddWaterBtnID"};
const Hint kFirstCapHint{"Cap1PU3Ind", "Cap1PU3ID"};
const Hint kClockHint{"ClockInd", "ClockID"};
const Hint kCapOffHint{"Perfume3CapInd", "Perfume3CapID"};
const Hint kJugHint{"water_jugInd", "water_jugID"};
const Hint kFunnelOffAgainHint{"AddWater2BtnInd", "AddWater2BtnID"};
const Hint kSecondCapHint{"Cap2PU3Ind", "Cap2PU3ID"};

constexpr Rect kAroundBottle = Rect::spanning(-1.82, 1.67, -2.04, 1.25);
// Where the funnel sits in the bottle's neck. AddWater_Wait and Perfume3Cap_Btn move it here, and
// swapFunnelForCap keeps its x so that it rises straight up.
constexpr Vec2 kFunnelSeat{-0.009, 0.239};
constexpr Vec2 kClockScale{2.08563, 2.08563};

// One tilt of the bottle. The wait is counted from the start of the turn and not from its end, so
// {20.937, 0.7, 0.72} turns for 0.7 seconds and rests for 0.02. A wait shorter than the turn would
// start the next swing too early.
struct Swing {
  float angle;
  float seconds;
  double thenWait;
};
using Rocking = std::array<Swing, 5>;
// Two quick swings, two slower ones, then back to 0 so the bottle ends upright. The waits add up
// to 2.94 seconds.
constexpr Rocking kFirstRocking = {{{20.937, 0.45, 0.45},
                                    {-23.191, 0.45, 0.46},
                                    {20.937, 0.7, 0.72},
                                    {-23.191, 0.7, 0.71},
                                    {0, 0.5, 0.6}}};
// The same swings taken more slowly, 3.49 seconds in all.
constexpr Rocking kLastRocking = {{{20.937, 0.5, 0.5},
                                   {-23.191, 0.5, 0.51},
                                   {20.937, 0.8, 0.82},
                                   {-23.191, 0.8, 0.81},
                                   {0, 0.6, 0.85}}};

// One move of the clock's hand. The default wait equals the 0.5 second turn in Clock__Wait, so one
// step runs straight into the next.
struct HandStep {
  float angle;
  Vec2 at;
  double thenWait = 0.5;
};
// The angles are totals and not increments. They run on past -180 down to -360, so the hand keeps
// turning one way and ends where it began. Eleven waits of 0.5 and one of 0.6 make 6.1 seconds.
constexpr std::array<HandStep, 12> kHandSteps = {{{-31.565, {-0.004, -0.126}},
                                                  {-59.829, {-0.008, -0.124}},
                                                  {-91.51, {-0.006, -0.117}},
                                                  {-119.632, {-0.007, -0.115}},
                                                  {-147.943, {-0.003149925, -0.1098247}},
                                                  {-178.743, {-0.004, -0.1107854}},
                                                  {-213.861, {0.004, -0.113}},
                                                  {-240.456, {0.001, -0.117}},
                                                  {-269.629, {0.002, -0.118}},
                                                  {-304.957, {0.004, -0.127}},
                                                  {-330.201, {-0.002, -0.127}},
                                                  {-360, {-0.003, -0.129}, 0.6}}};

// Serves both cappings. The loose cap gives way to Perfume3Cap1 on the bottle, so that one object
// stands for the first cap and the second. The arguments are taken by value because a coroutine
// must own what it still reads after a wait.
Sequence capAndRock(std::string looseCap, Rocking rocking) {
  play("Put6Sound");
  hide(looseCap);
  show("Perfume3Cap1");
  co_await wait(0.05);

  for (const Swing& swing : rocking) {
    find("Perfume3Back").rotate(swing.angle, swing.seconds, Ease::Linear);
    co_await wait(swing.thenWait);
  }
}

}  // namespace

// The rules are all set here, but a thing can be carried only after its step offers it. The
// callbacks form a chain: funnel, bowl, first cap, clock, jug, second cap, with taps in between to
// lift the funnel off twice and the first cap off once.
void L4Scene1::setUpBottling(Fields& fields) {
  Perfume3 = fields.object("Perfume3Back");
  bind("AddWater_btn", &L4Scene1::AddWater_btn);
  bind("Perfume3Cap_Btn", &L4Scene1::Perfume3Cap_Btn);
  bind("AddWater2_btn", &L4Scene1::AddWater2_btn);

  rule<L4SubScene3_Drag>("AddWaterIn",
                         fromTray(kFunnelHint, "AddWaterReact", [this] { AddWater_Wait(); }));
  // The target is the seated funnel, not the bottle. The jug below uses it too, which is why
  // Perfume3Cap_Btn brings the funnel back before offering the jug.
  rule<L4SubScene3_Drag>("2BowlBackPU3",
                         hintedDrag(kBowlHint, "AddWater", [this] { Bowl2_Wait(); }));
  rule<L4SubScene3_Drag>("Cap1PU3",
                         fromTray(kFirstCapHint, "Perfume3Cap1React", [this] { Cap1PU3_Wait(); }));
  rule<L4SubScene3_Drag>("Clock", hintedDrag(kClockHint, kAroundBottle, [this] { Clock__Wait(); }));
  rule<L4SubScene3_Drag>("water-jug",
                         hintedDrag(kJugHint, "AddWater", [this] { waterJug_Wait(); }));
  rule<L4SubScene3_Drag>(
      "Cap2PU3", fromTray(kSecondCapHint, "Perfume3Cap1React", [this] { FinalPerfume3_Wait(); }));
}

// The stick and the bowl leave, and the empty bottle comes with a funnel.
Sequence L4Scene1::Perfume3_Wait() {
  co_await wait(0.1);

  // A move of zero seconds is a jump, done before anything is seen to slide.
  Bar2DM.moveLocalX(-0.05, 0);
  co_await wait(0.13);

  co_await sendAway(stirring.tool, -2.42, {0.77, 0.36, 0.45}, {6.77, 0.52, 0.59});

  // The mask is on while the bowl and the bottle cross the right-hand side, and goes off once the
  // bottle has settled.
  DepthMaskR.activate();
  find("BowlBackPU3").moveLocal({7.19, -0.952}, 0.6, Ease::Linear);
  Perfume3.activate();
  co_await wait(0.66);

  Perfume3.moveLocal({0.01, -0.86}, 0.55, Ease::Linear);
  co_await wait(0.62);

  DepthMaskR.deactivate();
  arrive("AddWaterIn", {1.59, -2.5}, 0.55);
  co_await wait(0.6);

  offer<L4SubScene3_Drag>("AddWaterIn", kFunnelHint);
}

// The funnel from the tray is swapped for AddWater, the one that belongs to the bottle, which then
// slides into its seat. From here on the steps work with AddWater.
Sequence L4Scene1::AddWater_Wait() {
  play("Put5Sound");
  hide("AddWaterIn");
  show("AddWater");
  find("AddWater").moveLocal(kFunnelSeat, 0.42, Ease::Linear);
  co_await wait(0.47);

  arrive("2BowlBackPU3", {1.57, -2.44}, 0.5);
  co_await wait(0.54);

  offer<L4SubScene3_Drag>("2BowlBackPU3", kBowlHint);
}

Sequence L4Scene1::Bowl2_Wait() {
  const Object bowl = find("2BowlBackPU3");
  const Object mixture = find("2PU3BowlLiquid2");
  tipOver(bowl, {0.81, 2.21}, 58.309);
  co_await wait(0.27);

  // Handed to pour so that the liquids change with the stream and not before it. The bottle fills
  // for 1.8 seconds, the same figure that pour is given, while the bowl's mixture fades to 0.3 in
  // half that time.
  const auto fill = [mixture] {
    find("Perfume3Liquid1").scaleTo({0.96, 1}, 1.8);
    mixture.fade(0.3, 0.9);
  };
  co_await pour("2BowlBackPU3Particle", "WaterS", {0.15, 1.8}, fill, "2PU3BowlLiquid2");
  co_await wait(0.14);

  co_await sendAway(bowl, 2.21, {-0.51, 0.24, 0.4}, {6.74, 0.52, 0.56});

  // The funnel that was a drop target now becomes a button, and tapping it leads to AddWater_btn.
  armTap("AddWater", kFunnelOffHint);
}

// Lifts the funnel away and brings a cap, for both AddWater_btn and AddWater2_btn. Takes the tap
// first so that a second one cannot restart the steps. The funnel is left up at upTo and not
// hidden, ready to be brought down again.
Sequence L4Scene1::swapFunnelForCap(Hint funnelHint, float upTo, std::string cap, Hint capHint) {
  takeTap("AddWater", funnelHint);
  co_await wait(0.08);

  find("AddWater").moveLocal({kFunnelSeat.x, upTo}, 0.28, Ease::Linear);
  co_await wait(0.42);

  arrive(cap, {1.58, -2.15}, 0.52);
  co_await wait(0.56);

  offer<L4SubScene3_Drag>(cap, capHint);
}

Sequence L4Scene1::AddWater_btn() {
  co_await swapFunnelForCap(kFunnelOffHint, 9.47, "Cap1PU3", kFirstCapHint);
}

Sequence L4Scene1::Cap1PU3_Wait() {
  co_await capAndRock("Cap1PU3", kFirstRocking);

  arrive("Clock", {1.67, -2.26}, 0.5);
  co_await wait(0.53);

  offer<L4SubScene3_Drag>("Clock", kClockHint);
}

// The perfume ages: the clock grows, its hand goes once round, and it rings and leaves.
Sequence L4Scene1::Clock__Wait() {
  const Object clock = find("PopUpClock");
  const Object hand = find("PopUpClockPin");
  // The small clock that was dropped and the large one change over together, so the child sees a
  // single clock grow.
  hide("Clock", "ClockPin");
  show(clock, hand);
  co_await wait(0.07);

  clock.scaleTo(kClockScale, 0.8);
  co_await wait(1.25);

  play("ClockTicking");
  playTween("ClockZoom");
  // Turn and shift start together. The shift is over after 0.3 seconds and the turn after 0.5.
  for (const HandStep& step : kHandSteps) {
    hand.rotate(step.angle, 0.5, Ease::Linear);
    hand.moveLocal(step.at, 0.3, Ease::Linear);
    co_await wait(step.thenWait);
  }

  stop("ClockTicking");
  pauseTween("ClockZoom");
  // ClockZoom is paused wherever it happens to be, so a scale of zero seconds sets the size right
  // before the clock starts to tilt.
  clock.scaleTo(kClockScale, 0);
  co_await wait(0.05);

  clock.rotate(17.067, 0.3, Ease::Linear);
  co_await wait(0.3);

  clock.rotate(-22.5, 0.3, Ease::Linear);
  co_await wait(0.32);

  // Upright at once from -22.5, so that the clock does not leave tilted.
  clock.rotate(0, 0, Ease::Linear);
  co_await wait(0.1);

  co_await sendAway(clock, -0.05380011, {-0.96, 0.35, 0.45}, {6.81, 0.52, 0.57});

  armTap("Perfume3Cap1", kCapOffHint);
}

// The cap must be out of the neck before the funnel comes back down to its seat. Funnel and jug
// travel together for 0.52 seconds, and the one wait of 0.56 covers both.
Sequence L4Scene1::Perfume3Cap_Btn() {
  takeTap("Perfume3Cap1", kCapOffHint);
  co_await wait(0.05);

  hide("Perfume3Cap1");
  co_await wait(0.1);

  arrive("AddWater", kFunnelSeat, 0.52);
  find("water-jug").moveLocal({1.89, -2.79}, 0.52, Ease::Linear);
  co_await wait(0.56);

  offer<L4SubScene3_Drag>("water-jug", kJugHint);
}

Sequence L4Scene1::waterJug_Wait() {
  const Object jug = find("water-jug");
  const Object funnel = find("AddWater");
  co_await wait(0.05);

  tipOver(jug, {1.49, 1.5}, 55.196);
  co_await wait(0.27);

  // Here the water fades in as a second layer, Perfume3Liquid2, over the same 1.15 seconds that
  // pour is given.
  co_await pour("WJParticles", "WaterS", {0.15, 1.15},
                [] { find("Perfume3Liquid2").fade(1, 1.15); });
  co_await wait(0.14);

  co_await sendAway(jug, 1.5, {-0.74, 0.35, 0.45}, {6.83, 0.52, 0.56});

  // The funnel has been tapped once already, for AddWater_btn. This second time it needs another
  // handler, so the name is passed along.
  armTapAgain(funnel, kFunnelOffAgainHint, "AddWater2_btn");
}

Sequence L4Scene1::AddWater2_btn() {
  co_await swapFunnelForCap(kFunnelOffAgainHint, 10.37, "Cap2PU3", kSecondCapHint);
}

// Changes the bottle's picture on the table after the pop-up has closed, then brings in the bin.
// The leftovers are offered last, when the bin is at rest.
Sequence L4Scene1::FinalPerfume3_Wait() {
  co_await capAndRock("Cap2PU3", kLastRocking);

  co_await closePopUp("PopUpEndParticle2", "PopUp3", 1.05);
  find("Perfume6").setSprite(resourceSprite("Perfume6Res"));
  co_await wait(0.2);

  arrive("Dustbin2", {-0.18, -2.59}, 0.57);
  co_await wait(0.6);

  armLeftovers();
}

}  // namespace tv
