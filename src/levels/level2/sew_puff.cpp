// The child throws out a worn powder puff, cuts two discs for a new one, and folds and sews its
// ribbon.
#include <array>
#include <span>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {
namespace {

constexpr int kDimOrder = 11;
constexpr Vec2 kScissorsRest{1.28, -1.495};
constexpr Vec2 kNeedleRest{1.71, -1.36};
constexpr float kTurnedOver = -166;  // about y: how the scissors lie while they cut a disc

const Hint kCapHint{"Kit1FPCapInd", "Kit1FPCapAnim"};
const Hint kWornPuffHint{"DamagePuffInd", "DamagePuffAnim"};
const Hint kPlushHint{"Scissor2Ind", "Scissor2Anim"};
const Hint kFoamHint{"ScissorPart2Ind", "ScissorPart2Anim"};
const Hint kSwipeHint{"strip1ind", "strip1Anim"};
const Hint kLooseThreadHint{"scissorThreadInd", "scissorThreadAnim"};
const Hint kFirstSeamHint{"ThreadNail1Ind", "ThreadNail1Anim"};
const Hint kSecondSeamHint{"ThreadNail2Ind", "ThreadNail2Anim"};

struct CutPoint {
  Vec2 at;
  float angle;
  float turnSeconds = 0.22;
  double thenWait = 0.22;
};

struct Stitch {
  float length;  // the thread's scale along x
  double thenWait = 0.1;
};

// clang-format off
constexpr std::array<CutPoint, 13> kCuttingPath{{
    {{0.39, 0.07}, -25}, {{0.75, 0.59}, -58}, {{0.8, 0.89}, -58}, {{0.72, 1.3}, -104.208},
    {{0.48, 1.64}, -134.159}, {{0.1, 1.74}, -152.074}, {{-0.29, 1.8}, -182.058},
    {{-0.44, 1.71}, -189.466}, {{-0.76, 1.52}, -215.187}, {{-1.01, 1.16}, -242.307},
    {{-1.06, 0.73}, -269.538}, {{-0.86, 0.35}, -291.656, 0.2}, {{-0.55, 0.09}, 43.06, 0.22, 0.25}}};
// clang-format on
constexpr std::array<Vec2, 4> kThreadSnips{
    {{2.07, 1.77}, {1.88, 1.57}, {1.73, 1.37}, {1.56, 1.17}}};
constexpr std::array<Stitch, 7> kFirstSeam{
    {{0.1}, {0.25}, {0.35}, {0.45}, {0.55}, {0.7}, {0.8, 0.2}}};
constexpr std::array<Stitch, 7> kSecondSeam{
    {{0.1}, {0.2, 0.15}, {0.3}, {0.4}, {0.55}, {0.65, 0.15}, {0.76}}};

// The cutter stands in for the scissors and goes round the cloth; then the scissors go back.
Sequence cutDisc(Named scissors, Named cutter, Named cloth, Named disc) {
  co_await wait(0.12);

  scissors.hide();
  cutter.show();
  play("SissorSound");
  for (const CutPoint& point : kCuttingPath) {
    cutter.moveLocal(point.at, 0.2, Ease::Linear);
    cutter.rotate(Turn{0, kTurnedOver, point.angle}, point.turnSeconds, Ease::Linear);
    co_await wait(point.thenWait);
  }

  stop("SissorSound");
  scissors.moveLocal({-0.51, 0.13}, 0);
  scissors.rotate(Turn{0, kTurnedOver, 43.06}, 0);
  hide(cloth, cutter);
  show(disc, scissors);
  co_await wait(0.1);

  scissors.moveLocal(kScissorsRest, 0.4, Ease::Linear);
  co_await wait(0.42);

  scissors.rotate(0, 0);
}

Sequence sendScissorsAway(Object scissors, double thenWait) {
  co_await sendAway(scissors, -1.495, {0.11, 0.35, 0.43}, {5.67, 0.5, thenWait});
}

Sequence growSeam(Named thread, std::span<const Stitch> stitches) {
  for (const Stitch& stitch : stitches) {
    thread.scaleX(stitch.length, 0.2);
    co_await wait(stitch.thenWait);
  }
}

void swapSprites(const Named& from, const Named& to) {
  from.hide();
  to.show();
}

}  // namespace

void L2Scene1S::setUpPuffSewing() {
  bind("FacePowderCap", &L2Scene1S::FacePowderCap);
  bind("DamagePuff", &L2Scene1S::DamagePuff);

  rule<L2PU5Drag>("scissor2",
                  hintedDrag(kPlushHint, "scissor2React", [this] { ScissorCutting_Wait(); }));
  rule<L2PU5Drag>("scissorPart2",
                  hintedDrag(kFoamHint, "scissor2React2", [this] { Scissor2Cutting_Wait(); }));
  rule<L2PU5Drag>("scissorThread", hintedDrag(kLooseThreadHint, "scissorThreadReact",
                                              [this] { Strip2Cutting_Wait(); }));
  rule<L2PU5Drag>("threadNail",
                  hintedDrag(kFirstSeamHint, "threadNailReact1", [this] { Thread1_Wait(); }));

  // The needle that takes the second press lies hidden under the one that the child sees, which
  // the scene lets follow it.
  rule<L2PU5Drag>("threadNailReact1",
                  hintedDrag(kSecondSeamHint, "threadNailReact2", [this] { Thread2_Wait(); }));
}

Sequence L2Scene1S::On_SubScene5() {
  co_await switchSubScene(SceneName::L2Subscene_1);
  co_await wait(0.1);

  SubScene5.activate();
  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp5", 1, 1.1);

  armTap("FPKit1Cap", kCapHint);
}

// The kit is shaken until its cap comes off.
Sequence L2Scene1S::FacePowderCap() {
  const Object kit = find("FacePowderKit1");
  takeTap("FPKit1Cap", kCapHint, "Select1Sound");
  co_await wait(0.1);

  kit.moveLocal({0.12, 0.98}, 0.2, Ease::Linear).loop(Loop::Yoyo, 4);
  co_await wait(0.8);

  kit.moveLocal({0.12, 0.32}, 0);
  co_await wait(0.08);

  hide("FPKit1Cap", "FPKit1CapWear");
  show("FPKit1PuffDamage", "FPKit1Cap2");
  co_await wait(0.06);

  armTap("FPKit1PuffDamage", kWornPuffHint);
}

// The worn puff shudders and leaves, and its kit makes way for the cutting mat.
Sequence L2Scene1S::DamagePuff() {
  const Object puff = find("FPKit1PuffDamage");
  const Object kit = find("FacePowderKit1");
  takeTap(puff, kWornPuffHint, "Select1Sound");
  co_await wait(0.05);

  puff.setEffectEnabled(true);
  co_await wait(0.15);

  puff.setEffectEnabled(false);
  co_await wait(0.03);

  co_await sendAway(puff, 1.15, {-0.75, 0.33, 0.42}, {7, 0.55, 0.58});

  co_await sendAway(kit, 0.48, {-0.59, 0.28, 0.37}, {6.98, 0.54, 0.57});

  co_await growPopUp("PopUp5Panel2", 0.8, 0.8);

  find("puff1Cloth").scaleTo({1, 1}, 0.6);
  co_await wait(0.61);

  arrive("scissor2", kScissorsRest, 0.4);
  co_await wait(0.42);

  offer<L2PU5Drag>("scissor2", kPlushHint);
}

// The plush top is cut out and goes with the mat; the foam comes.
Sequence L2Scene1S::ScissorCutting_Wait() {
  co_await cutDisc("scissor2", "scissor2React", "puff1Cloth", "puff1CutCloth");
  co_await wait(0.1);

  co_await shrinkPopUp("PopUp5Panel2", 0.9, 0.8);

  arrive("PuffInnerCloth", {-0.02, 0.8}, 0.42);
  co_await wait(0.44);

  kFoamHint.show();
  swapSprites("scissor2", "scissorPart2");
  makeDraggable<L2PU5Drag>("scissorPart2");
}

// The foam is cut out and put aside; the ribbon comes.
Sequence L2Scene1S::Scissor2Cutting_Wait() {
  const Object disc = find("PuffInnerClothCut");
  co_await cutDisc("scissorPart2", "scissor2React2", "PuffInnerCloth", disc);
  co_await wait(0.2);

  co_await sendScissorsAway(find("scissorPart2"), 0.58);

  co_await sendAway(disc, 0.8, {-0.88, 0.35, 0.43}, {5.53, 0.35, 0.43});

  arrive("strip1", {-0.18, 0.84}, 0.44);
  co_await wait(0.47);

  check1 = true;
  kSwipeHint.show();
}

void L2Scene1S::pollStripSwipe() {
  if (!check1 || !swipe.poll() || !swipe.down()) return;
  check1 = false;
  kSwipeHint.hide();
  strip1_fun();
}

// The ribbon is folded down, and loose threads stick out of it.
Sequence L2Scene1S::strip1_fun() {
  co_await wait(0.1);

  hide("strip1");
  show("strip2", "Strip2thread1");
  co_await wait(0.1);

  arrive("scissorThread", kScissorsRest, 0.4);
  co_await wait(0.42);

  offer<L2PU5Drag>("scissorThread", kLooseThreadHint);
}

// The loose threads are snipped off, and the scissors make way for the needle.
Sequence L2Scene1S::Strip2Cutting_Wait() {
  constexpr Vec2 kLastSnip{1.36, 0.93};
  const Object scissors = find("scissorThread");
  const Object cutter = find("scissorThreadReact");
  co_await wait(0.12);

  swapSprites(scissors, cutter);
  co_await wait(0.04);

  play("SissorSound");
  for (const Vec2 snip : kThreadSnips) {
    cutter.moveLocal(snip, 0.25, Ease::Linear);
    co_await wait(0.25);
  }

  stop("SissorSound");
  cutter.moveLocal(kLastSnip, 0.25, Ease::Linear);
  scissors.moveLocal(kLastSnip, 0);
  scissors.rotate(87.35, 0);
  co_await wait(0.25);

  hide(cutter, "strip2", "Strip2thread1");
  show(scissors, "strip3");
  co_await wait(0.15);

  scissors.moveLocal(kScissorsRest, 0.5, Ease::Linear);
  co_await wait(0.25);

  scissors.rotate(0, 0);
  co_await wait(0.25);

  co_await sendScissorsAway(scissors, 0.56);

  arrive("threadNail", kNeedleRest, 0.43);
  co_await wait(0.45);

  offer<L2PU5Drag>("threadNail", kFirstSeamHint);
}

// The needle runs along the lower edge, and comes back for the upper one.
Sequence L2Scene1S::Thread1_Wait() {
  const Object resting = find("threadNail");
  const Object sewing = find("threadNailReact1");
  co_await wait(0.12);

  swapSprites(resting, sewing);
  sewing.moveLocal({1.04, -0.19}, 0.9, Ease::Linear);
  co_await wait(0.1);

  co_await growSeam("Thread1", kFirstSeam);

  find("Thread1").scaleX(1, 0.2);
  resting.moveLocal(kNeedleRest, 0);
  co_await wait(0.1);

  sewing.moveLocal(kNeedleRest, 0.5, Ease::Linear);
  swapSprites(sewing, resting);
  co_await wait(0.53);

  offer<L2PU5Drag>(sewing, kSecondSeamHint);
}

// The needle runs along the upper edge; then it and the ribbon leave.
Sequence L2Scene1S::Thread2_Wait() {
  const Object needle = find("threadNailReact2");
  co_await wait(0.12);

  swapSprites("threadNail", needle);
  needle.moveLocal({1.97, 0.53}, 0.8, Ease::Linear);
  co_await wait(0.1);

  co_await growSeam("Thread2", kSecondSeam);

  needle.moveLocal(kNeedleRest, 0.5, Ease::Linear);
  co_await wait(0.54);

  co_await sendAway(needle, -1.36, {0.45, 0.37, 0.45}, {6.07, 0.45, 0.5});

  find("strip3").moveLocal({6.85, 0.87}, 0.47, Ease::Linear);
  co_await wait(0.54);

  offerPuffTop();
}

}  // namespace tv
