// The child pulls a worn band off a bottle, and cuts, wraps and caps a new one.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "interaction/wiping_tool.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// One end of the band, and the scissors that cut it off.
struct BandCut {
  const char* scissors;
  const char* snipping;  // their target, and their picture while they cut
  const char* end;
  // Where the scissors are moved for the cut, whatever spot they were dropped on, with the angle
  // they turn to.
  Vec2 at;
  float angle;
};

const Hint kTableHint{"Perfume8Ind", "Perfume8ID"};
const Hint kOldBandHint{"StripInd", "StripID"};
const Hint kLowerCutHint{"ScissorLInd", "ScissorLID"};
const Hint kUpperCutHint{"ScissorUInd", "ScissorUID"};
const Hint kThreadHint{"PinkThreadInd", "PinkThreadID"};

// The two cuts are at opposite corners of the band, with nearly the same angle.
constexpr BandCut kLowerCut{
    "ScissorPU5", "ScissorPU5React1", "PinkStripLower", {1.57, -1.53}, -102.091};
constexpr BandCut kUpperCut{
    "Scissor2PU5", "Scissor2PU5React1", "PinkStripUpper", {-1.54, 1.49}, -101.656};

const TraySet kCaps{{"SCBarCap1Ind", "SCBarCap1ID"},
                    {{"StripCap1_fun", "SCBarCap1", "PinkStripCap1"},
                     {"StripCap2_fun", "SCBarCap2", "PinkStripCap2"}}};

// Both pairs of scissors use this spot. The first comes to rest here after its cut, and is then
// swapped for the second.
constexpr Vec2 kScissorsRest{0.9, -2};
// The spool arrives here and is put back here when the wrapping is done, so that it leaves from a
// known place.
constexpr Vec2 kThreadRest{1.52, -2.23};

// Ends as the scissors start back to their resting place.
Sequence cutBand(BandCut cut) {
  const Object scissors = find(cut.scissors);
  scissors.moveLocal(cut.at, 0.23, Ease::Linear);
  scissors.rotate(cut.angle, 0.23, Ease::Linear);
  co_await wait(0.25);

  play("ScissorSound");
  // The scissors are hidden and the snipping picture shown in their place for 1.5 seconds. The
  // band's end disappears as the scissors return, so it seems to be cut off.
  scissors.hide();
  show(cut.snipping);
  co_await wait(1.5);

  scissors.show();
  hide(cut.snipping, cut.end);
  co_await wait(0.1);

  stop("ScissorSound");
  scissors.rotate(-9.409, 0.35, Ease::Linear);
  // Not waited for here. The move lasts 0.4 seconds, so the callers wait 0.5 or 0.53 before they
  // hide the scissors or send them away.
  scissors.moveLocal(kScissorsRest, 0.4, Ease::Linear);
}

}  // namespace

// The band's steps follow each other through these callbacks: lower cut, upper cut, thread, caps.
// The last one leads to GoldOval_Wait, which starts the trimmings.
void L4Scene1::setUpBand() {
  bind("PopUp5", &L4Scene1::PopUp5);
  bind("Strip_btn", &L4Scene1::Strip_btn);

  // The snipping picture is also the target, so the child has to bring the scissors to where they
  // will cut.
  rule<L4SubScene5_Drag>(kLowerCut.scissors, hintedDrag(kLowerCutHint, kLowerCut.snipping,
                                                        [this] { Scissor1LS_Wait(); }));
  rule<L4SubScene5_Drag>(kUpperCut.scissors, hintedDrag(kUpperCutHint, kUpperCut.snipping,
                                                        [this] { Scissor2US_Wait(); }));
  // The thread works by rubbing over PinkStrip2, not by a single drop. threadWrap keeps the
  // progress and Bar1 is handed over with it. When it is finished, the spool is set at its rest
  // before PinkStrip3_Wait sends it away.
  const WipingTool spool{.over = "PinkStrip2", .hint = kThreadHint};
  rule<L4SubScene5_Drag>("pink-thread", spool.rule(threadWrap, Bar1, [this](const Object& thread) {
    thread.setLocalPosition(kThreadRest);
    PinkStrip3_Wait();
  }));
  trayRules<L4SubScene5_Drag>(kCaps, count2, [this] { GoldOval_Wait(); });
}

Sequence L4Scene1::On_SubScene5() {
  co_await switchSubScene(SceneName::L4Subscene_1);

  SubScene5.activate();
  armTap("P8", kTableHint);
}

Sequence L4Scene1::PopUp5() {
  // The vase's part is kept until now, and goes when the child taps the next bottle.
  SubScene4.deactivate();
  takeTap("P8", kTableHint);
  co_await wait(0.05);

  co_await openPopUp("PopUp5", 1, 1.1);

  // The left mask is on while the bottle slides in, and off again once it stands still and its
  // band can be tapped.
  DepthMaskL.activate();
  arrive("PerfumeBtl5", {-0.0085, 0.19}, 0.6);
  co_await wait(0.64);

  armTap("PerfumeBtl5Strip", kOldBandHint);
  DepthMaskL.deactivate();
}

// The old band and its bottle leave, and the new band comes with the scissors.
Sequence L4Scene1::Strip_btn() {
  const Object oldBand = find("PerfumeBtl5Strip");
  takeTap(oldBand, kOldBandHint);
  co_await wait(0.05);

  oldBand.moveLocal({6.68, -0.38}, 0.5, Ease::Linear);
  co_await wait(0.65);

  // The old band is hidden once it is off to the side, and then the bottle follows it.
  oldBand.hide();
  find("PerfumeBtl5").moveLocal({6.68, 0.19}, 0.5, Ease::Linear);
  co_await wait(0.6);

  // The new band comes in from the right behind the right mask, which goes off after it has
  // settled and before the scissors arrive.
  DepthMaskR.activate();
  find("PinkStrip2").moveLocal({0.01, -0.06}, 0.56, Ease::Linear);
  co_await wait(0.57);

  DepthMaskR.deactivate();
  co_await wait(0.15);

  arrive(kLowerCut.scissors, kScissorsRest, 0.5);
  co_await wait(0.53);

  offer<L4SubScene5_Drag>(kLowerCut.scissors, kLowerCutHint);
}

// The second pair is shown in the same step as the first is hidden, so the child seems to pick up
// the same scissors again.
Sequence L4Scene1::Scissor1LS_Wait() {
  co_await cutBand(kLowerCut);
  co_await wait(0.5);

  hide(kLowerCut.scissors);
  show(kUpperCut.scissors);
  offer<L4SubScene5_Drag>(kUpperCut.scissors, kUpperCutHint);
}

Sequence L4Scene1::Scissor2US_Wait() {
  const Object scissors = find(kUpperCut.scissors);
  co_await cutBand(kUpperCut);
  co_await wait(0.53);

  // The height -2 is that of kScissorsRest, so the scissors leave level.
  co_await sendAway(scissors, -2, {-0.05, 0.35, 0.45}, {6.79, 0.53, 0.58});

  arrive("pink-thread", kThreadRest, 0.5);
  co_await wait(0.56);

  offer<L4SubScene5_Drag>("pink-thread", kThreadHint);
}

// PinkStrip3, which the wrapping brought into view, now stands for the band, so the plain one
// under it is hidden. The progress bar is emptied for its next use.
Sequence L4Scene1::PinkStrip3_Wait() {
  const Object thread = find("pink-thread");
  hide("PinkStrip2");
  setBarFill(0);
  co_await wait(0.05);

  co_await sendAway(thread, -2.23, {0.5, 0.35, 0.45}, {6.01, 0.52, 0.59});

  find("StripCapsBar").moveLocal({0.06, -3.27}, 0.6, Ease::Linear);
  co_await wait(0.64);

  kCaps.offer<L4SubScene5_Drag>();
}

}  // namespace tv
