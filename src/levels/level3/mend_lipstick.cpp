// The child melts a broken lipstick's stump with the dryer, puts its tip back and wipes it clean.
#include <algorithm>
#include <array>
#include <utility>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"

namespace tv {
namespace {

const Hint kBrokenLipstickHint{"BoxKit1L2Ind", "BoxKit1L2ID"};
const Hint kCapHint{"LSCapInd", "LSCapAnim"};
const Hint kCaseHint{"LSFrontInd", "LSFrontAnim"};
const Hint kPlugHint{"SwitchInd", "SwitchAnim"};
const Hint kDryerHint{"DryerInd", "DryerAnim"};
const Hint kTipHint{"BrokenLS1Ind", "BrokenLS1Anim"};
const Hint kTowelHint{"TowelPU2Ind", "TowelPU2Anim"};

constexpr int kLooseTipOrder = 20;
constexpr Vec2 kLipstickRest{0.07, 0};
constexpr Vec2 kDryerRest{0.85, 1.01};
constexpr Vec2 kTowelRest{1.54, -1.74};
constexpr Rect kOverStump = Rect::spanning(0.05, 0.53, 0.85, 1.33);
constexpr Rect kTowelReach = Rect::spanning(-0.224, 0.16, 0.349, 0.689);
// Taken from the stump's alpha and added to the drips' at each step of melting. From alpha 1, 238
// steps leave 0.0004 of the stump, while the bar's slightly smaller step of 0.00419 has brought it
// to about 0.997.
constexpr float kMeltStep = 0.0042;

// One leg of the tip's fall. The move and the turn start together, and thenWait runs from that
// start too, so it must cover the longer of them: the last leg moves for 0.1 seconds and waits
// 0.35, which leaves the tip lying still for 0.25.
struct Tumble {
  Vec2 to;
  float moveSeconds;
  float angle;
  float turnSeconds;
  double thenWait;
};
constexpr std::array<Tumble, 5> kTipFall = {{{{0.14, 1.086}, 0.16, -13.36, 0.13, 0.16},
                                             {{0.242, 0.984}, 0.16, -29.592, 0.13, 0.16},
                                             {{0.673, 0.498}, 0.16, -53.418, 0.13, 0.16},
                                             {{0.932, -1.385}, 0.32, -137.874, 0.319, 0.32},
                                             {{0.932, -1.416}, 0.1, -183.125, 0.05, 0.35}}};

void switchDryerOff() { stop("DryerSound", "DryerParticles"); }

void addAlpha(const Named& sprite, float amount) { sprite.setAlpha(sprite.alpha() + amount); }

}  // namespace

void L3Scene1::setUpLipstickRepair(Fields& fields) {
  PopUp3 = fields.object("PopUp3");
  bind("PopUp2_Btn", &L3Scene1::PopUp2_Btn);
  bind("LScap_btn", &L3Scene1::LScap_btn);
  bind("LipstickFront_btn", &L3Scene1::LipstickFront_btn);

  const auto swapSleeves = [](bool turned) {
    find("LSUpper1").setShown(turned);
    find("LSUpper").setShown(!turned);
  };
  UppercapFlip_fun.name = "UppercapFlip_fun";
  UppercapFlip_fun.flip = swapSleeves;
  LSCompFlip_fun.mirror("LSCompFlip_fun", {"LSUpper"});
  UppercapFlip_fun.testsFirst = LSCompFlip_fun.testsFirst = true;

  rule<L3SubScene2Drag>("Switch2", hintedDrag(kPlugHint, "Board", [this] { Switch_Wait(); }));

  stumpMelt = {.sprites = {"BrokenLipstick2"}, .alphaStep = -kMeltStep, .progressStep = 0.00419};
  // The melt's progress is left alone, so a dryer picked up again goes on from where it stopped.
  const auto putDryerDown = [this] {
    Bar1.deactivate();
    switchDryerOff();
  };
  rule<L3SubScene2Drag>("DryerPU2", {.press = [this] { Bar1.activate(); },
                                     .drag = [this](const Object& dryer) { meltStump(dryer); },
                                     .release = putDryerDown});

  rule<L3SubScene2Drag>("BrokenLipstick1",
                        fromTray(kTipHint, "LipstickCompReact", [this] { LSInner_Wait(); }));

  const StrokeTool towel{kTowelReach, kTowelHint, "BagCleaningSound"};
  rule<L3SubScene2Drag>("TowelPu2", towel.rule(Bar2, Bar2DM));
  // Milestones and fades pair by position: at count 7 the drips are down to 0.6, at 22 they are
  // gone, and three more strokes reach the end at 25 and start LSMeltClean_Wait.
  helper1 = strokeCounter({.tool = fields.object("TowelPu2"),
                           .reach = kTowelReach,
                           .milestones = {3, 7, 15, 22},
                           .fades = {{{"LipstickMelt"}, {0.8, 0.6, 0.3, 0}}},
                           .endCount = 25,
                           .sound = "BagCleaningSound",
                           .rest = kTowelRest,
                           .then = [this] { LSMeltClean_Wait(); }});
}

Sequence L3Scene1::On_SubScene2() {
  co_await switchSubScene(SceneName::L3Subscene_1);

  armTap("BoxKit1L2", kBrokenLipstickHint);
}

// The lipstick in the rack is tapped: the vanity opens, and the lipstick hops onto it.
Sequence L3Scene1::PopUp2_Btn() {
  SubScene1.deactivate();
  activate(SubScene2, SubScene3);
  takeTap("BoxKit1L2", kBrokenLipstickHint);
  co_await wait(0.05);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp2", 1, 1);

  DepthMaskL.activate();
  co_await wait(0.09);

  const Object lipstick = find("LipstickPU2");
  arrive(lipstick, {-1.58, 0.62}, 0.4);
  co_await wait(0.4);

  // The hop comes down at x -1.58, rises to 0.62 on its way across and drops straight at the
  // resting x. The left mask stays on until it has landed.
  lipstick.moveLocal({-1.58, 0}, 0.1, Ease::Linear);
  co_await wait(0.1);

  lipstick.moveLocal({0.07, 0.62}, 0.2, Ease::Linear);
  co_await wait(0.2);

  lipstick.moveLocal(kLipstickRest, 0.2, Ease::Linear);
  co_await wait(0.3);

  DepthMaskL.deactivate();
  armTap("LSCap", kCapHint);
}

Sequence L3Scene1::LScap_btn() {
  takeTap("LSCap", kCapHint);
  DepthMaskU.activate();
  co_await wait(0.07);

  find("LSCap").moveLocal({-0.051, 6.52}, 0.35, Ease::Linear);
  co_await wait(0.4);

  DepthMaskU.deactivate();
  // Stays on while the lipstick leaves and returns and the dryer is at work; Dryer_Wait turns it
  // off.
  DepthMaskR.activate();
  hide("LSCap");
  armTap("LipstickFront", kCaseHint);
}

Sequence L3Scene1::LipstickFront_btn() {
  takeTap("LipstickFront", kCaseHint);
  co_await wait(0.03);

  // Neither call is awaited: the flipping runs on by itself until lipstick_up stops it.
  UppercapFlip_fun.start();
  lipstick_up();
}

// The lipstick twists up and its tip topples off. It makes way for the dryer's plug.
Sequence L3Scene1::lipstick_up() {
  const Object tip = find("BrokenLipstick1");
  find("LipstickBroken").moveLocal({0, -0.001}, 1.2, Ease::Linear);
  co_await wait(1);

  // Stopped 1 second into the 1.2 second twist; the wait that follows sees the twist out before
  // the tip falls.
  UppercapFlip_fun.stopped = true;
  co_await wait(0.2);

  hide("LSUpper1");
  tip.setOrder(kLooseTipOrder);
  for (const Tumble& tumble : kTipFall) {
    tip.moveLocal(tumble.to, tumble.moveSeconds, Ease::Linear);
    tip.rotate(tumble.angle, tumble.turnSeconds, Ease::Linear);
    co_await wait(tumble.thenWait);
  }

  find("LipstickPU2").moveLocal({6.29, 0}, 0.5, Ease::Linear);
  co_await wait(0.58);

  arrive("DryerSwitch", {0, 0}, 0.5);
  co_await wait(0.54);

  offer<L3SubScene2Drag>("Switch2", kPlugHint);
}

// The plug is in: the lipstick comes back, and the dryer follows.
Sequence L3Scene1::Switch_Wait() {
  play("PlaceSound6");
  co_await wait(0.05);

  hide("Switch2");
  show("BoardSwitch1");
  co_await wait(0.24);

  find("DryerSwitch").moveLocal({6.44, 0}, 0.5, Ease::Linear);
  co_await wait(0.7);

  find("LipstickPU2").moveLocal({-0.31, 0}, 0.5, Ease::Linear);
  co_await wait(0.57);

  find("LipstickPU2").moveLocal(kLipstickRest, 0.35, Ease::Linear);
  co_await wait(0.45);

  arrive("DryerPU2", kDryerRest, 0.45);
  co_await wait(0.48);

  setBarFill(0);
  show("DryerPlace");
  offer<L3SubScene2Drag>("DryerPU2", kDryerHint);
}

// Runs as the dryer is dragged. Away from the stump it silences the dryer; over it, a call moves
// one step of alpha from the stump to the drips. The end is noticed on a call after the last step,
// and only with the dryer over the stump, because the place is tested first.
void L3Scene1::meltStump(const Object& dryer) {
  kDryerHint.hide();
  if (!kOverStump.contains(dryer.position())) {
    switchDryerOff();
    return;
  }

  keepPlaying("DryerParticles", "DryerSound");
  if (!stumpMelt.done()) {
    stumpMelt.step(Bar1);
    addAlpha("LipstickMelt", kMeltStep);
    return;
  }

  Bar1.deactivate();
  switchDryerOff();
  hide("DryerPlace");
  // The drag ends before the dryer is put back, so that it no longer follows the finger and
  // Dryer_Wait can start from the resting place.
  endDrag(dryer);
  dryer.moveLocal(kDryerRest, 0);
  Dryer_Wait();
}

Sequence L3Scene1::Dryer_Wait() {
  co_await wait(0.1);

  setBarFill(0);
  // Draws back to x 0.08, then runs off to 5.48, both at the resting height.
  co_await sendAway("DryerPU2", kDryerRest.y, {0.08, 0.4, 0.48}, {5.48, 0.5, 0.54});

  DepthMaskR.deactivate();
  offer<L3SubScene2Drag>("BrokenLipstick1", kTipHint);
}

// The tip has stuck, and the towel comes for the drips.
Sequence L3Scene1::LSInner_Wait() {
  play("Select2Sound");
  // In play, Dryer_Wait has turned this off by now; the line matters when this public sequence is
  // started by itself.
  DepthMaskR.deactivate();
  co_await wait(0.05);

  hide("BrokenLipstick2", "BrokenLipstick1");
  show("LipstickInner");
  co_await wait(0.12);

  arrive("TowelPu2", kTowelRest, 0.5);
  co_await wait(0.53);

  // The level's update polls helper1 from the start, so it is armed here, once the towel has
  // arrived.
  helper1.armed = true;
  Bar2DM.activate();
  offer<L3SubScene2Drag>("TowelPu2", kTowelHint);
}

Sequence L3Scene1::LSMeltClean_Wait() {
  co_await wait(0.12);

  resetMarker();
  co_await sendAway("TowelPu2", kTowelRest.y, {0.58, 0.37, 0.43}, {5.81, 0.53, 0.58});

  // Sinks first, which gives InnerLS_up a height to twist through, from 0.22 to 1.14.
  find("LipstickInner").moveLocal({-0.066, 0.22}, 0.48, Ease::Linear);
  co_await wait(0.6);

  LSCompFlip_fun.start();
  InnerLS_up();
}

// The mended lipstick twists up in one piece and leaves; the stove's pop-up takes this one's place.
Sequence L3Scene1::InnerLS_up() {
  find("LipstickInner").moveLocal({-0.066, 1.14}, 1.5, Ease::Linear);
  co_await wait(1.3);

  // The flipping stops 0.2 seconds before the twist ends; the wait then leaves the mended lipstick
  // standing for 0.3.
  LSCompFlip_fun.stopped = true;
  co_await wait(0.5);

  co_await sendAway("LipstickPU2", 0, {-0.73, 0.35, 0.43}, {6.34, 0.52, 0.54});
  co_await wait(0.05);

  hide("PopUp2", "BoxKit1L2");
  show("BoxKit1L2Mended");
  PopUp3.activate();
  co_await wait(0.12);

  arrive("LSPU3", {0, 0.15}, 0.5);
  co_await wait(0.53);

  DepthMaskD.activate();
  armTap("BlueLSCap", {"BlueLSCapInd", "BlueLSCapAnim"});
}

// Counts a contact once, when it begins: something that stays in touch for ten updates moves one
// step of alpha, and must leave and come back to move another.
void L3PU2DryerCollider::update() {
  constexpr float kContactStep = 0.004;
  // Replaced before the loop, so the early return below still leaves this update's contacts on
  // record.
  const std::vector<Object> before = std::exchange(touching_, object().touching());
  for (const Object& other : touching_) {
    if (other.tag() != "DryL2" || std::ranges::count(before, other) > 0) continue;
    // With the stump gone, the drips gain no more, even from a new contact.
    if (find("BrokenLipstick2").alpha() <= 0) return;
    addAlpha("BrokenLipstick2", -kContactStep);
    addAlpha("LipstickMelt", kContactStep);
  }
}

// Stops the particles for DryerPU2 alone; another object with this component leaves them as they
// are.
void L3PU2DryerCollider::released() {
  if (object().name() == "DryerPU2") stop("DryerParticles");
}

}  // namespace tv
