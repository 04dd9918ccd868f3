// The child builds a gold brooch, makes a wool tassel, and trims the bottle with both and the band.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

const Hint kWoolHint{"WoolInd", "WoolID"};
const Hint kTieHint{"PinkThread2Ind", "PinkThread2ID"};
const Hint kScissorsHint{"Scissor3Ind", "Scissor3ID"};

// All six sticks of the brooch share this value, so a change here reaches both sets.
constexpr Vec2 kHeldStick{1.5, 1.5};
const TraySet kUprightSticks{
    {"GOBar1VStick1Ind", "GOBar1VStick1ID"},
    {{"VerticalStick1_fun", "GOBar1VStick1", "GoldStickV1", "GoldStickV1React", kHeldStick},
     {"VerticalStick2_fun", "GOBar1VStick2", "GoldStickV2", "GoldStickV2React", kHeldStick},
     {"VerticalStick3_fun", "GOBar1VStick3", "GoldStickV3", "GoldStickV3React", kHeldStick}}};
const TraySet kLevelSticks{
    {"GOBar1HStick1Ind", "GOBar1HStick1ID"},
    {{"HorizontalStick1_fun", "GOBar1HStick1", "GoldStickH1", "GoldStickH1React", kHeldStick},
     {"HorizontalStick2_fun", "GOBar1HStick2", "GoldStickH2", "GoldStickH2React", kHeldStick},
     {"HorizontalStick3_fun", "GOBar1HStick3", "GoldStickH3", "GoldStickH3React", kHeldStick}}};
// The first strip has a picture of its own for its reaction, with a size and an offset. The other
// two leave these at their defaults.
const TraySet kTrimmings{{"FP5Strip1Ind", "FP5Strip1ID"},
                         {{"FPerfume5Strip1_fun",
                           "Perfume5FBarS1",
                           "FP5Strip1",
                           "FP5Strip1React",
                           Vec2{0.7, 0.7},
                           {0.5270642, 0.4368044}},
                          {"FPerfume5Strip2_fun", "Perfume5FBarS2", "FP5Strip2"},
                          {"FPerfume5Strip3_fun", "Perfume5FBarS3", "FP5Strip3"}}};

// The empty frame arrives here, and the finished brooch is put back here after its hops.
constexpr Vec2 kBroochRest{0.01, -0.53};
constexpr Rect kHankWaist = Rect::spanning(-0.73, 0.47, -0.868, -0.064);
// Overlaps the waist between -0.48 and -0.064. The thread is gone by the time the scissors are
// offered, so a drop there has one meaning.
constexpr Rect kAboveTheTie = Rect::spanning(-0.37, 0.39, -0.48, 0.15);

}  // namespace

// Sets up the brooch, the tassel and the trimming. The wool differs from the rest in that it acts
// during the drag, through windWool, and not on a drop. The three counters keep the sets of pieces
// apart.
void L4Scene1::setUpTrimmings() {
  trayRules<L4SubScene5_Drag>(kUprightSticks, count3, [this] { GoldOvalBar2_Wait(); });
  trayRules<L4SubScene5_Drag>(kLevelSticks, count4, [this] { GoldOvalComp_Wait(); });
  rule<L4SubScene5_Drag>("wool", {.drag = [this](const Object& wool) { windWool(wool); }});
  rule<L4SubScene5_Drag>("PinkThread2",
                         hintedDrag(kTieHint, kHankWaist, [this] { PinkThread2_Wait(); }));
  rule<L4SubScene5_Drag>("Scissor3PU5",
                         hintedDrag(kScissorsHint, kAboveTheTie, [this] { Scissor3_Wait(); }));
  trayRules<L4SubScene5_Drag>(kTrimmings, count5, [this] { PopUp6_Fun(); });
}

// The finished band leaves, and the brooch's empty frame comes.
Sequence L4Scene1::GoldOval_Wait() {
  co_await wait(0.15);

  find("StripCapsBar").moveLocal({7.6, -3.27}, 0.6, Ease::Linear);
  co_await wait(0.67);

  // This mask stays on through the brooch and the wool, while things come and go on the right.
  // PinkThread2_Wait turns it off.
  DepthMaskR.activate();
  find("PinkStrip3").moveLocal({7.01, -0.06}, 0.6, Ease::Linear);
  co_await wait(0.66);
  co_await wait(0.58);

  arrive("GoldOval", kBroochRest, 0.45);
  co_await wait(0.5);

  // The tray comes first and the upright sticks slide into it afterwards. The level sticks use the
  // same tray in the next step.
  find("GoldOvalBar1").moveLocal({0.04, -3.17}, 0.5, Ease::Linear);
  co_await wait(0.54);

  find("GOBar1VSticks").moveLocal({0, 0}, 0.75, Ease::Linear);
  co_await wait(0.8);

  kUprightSticks.offer<L4SubScene5_Drag>();
}

Sequence L4Scene1::GoldOvalBar2_Wait() {
  co_await wait(0.15);

  find("GOBar1HSticks").moveLocal({0, 0}, 0.75, Ease::Linear);
  co_await wait(0.8);

  kLevelSticks.offer<L4SubScene5_Drag>();
}

// The finished brooch hops twice and leaves, and the wool comes with its card.
Sequence L4Scene1::GoldOvalComp_Wait() {
  const Object brooch = find("GoldOvalComp");
  const Object tray = find("GoldOvalBar1");
  // Both groups of sticks jump aside to 7 without an animation, so that nothing is left in the
  // tray when it leaves.
  find("GOBar1VSticks").setLocalPosition({7, 0});
  find("GOBar1HSticks").setLocalPosition({7, 0});
  co_await wait(0.15);

  // The frame and its six sticks are swapped for one finished brooch, which can then be moved as a
  // single object.
  brooch.show();
  hide("GoldOval", "GoldStickV1", "GoldStickV2", "GoldStickV3", "GoldStickH1", "GoldStickH2",
       "GoldStickH3");
  co_await wait(0.15);

  co_await sendAway(tray, -3.17, {-0.52, 0.36, 0.46}, {7.76, 0.56, 0.6});

  // Two rounds of 0.4 seconds, which the 0.8 second wait covers. Each round starts again from the
  // bottom and ends at the top, so the brooch has to be set back at kBroochRest afterwards.
  brooch.moveLocal({0.01, 0.88}, 0.4, Ease::Linear).loop(Loop::Restart, 2);
  co_await wait(0.8);

  brooch.setLocalPosition(kBroochRest);
  co_await wait(0.35);

  brooch.moveLocal({6.7, -0.53}, 0.55, Ease::Linear);
  co_await wait(0.59);

  arrive("Board5", {0, -0.48}, 0.52);
  co_await wait(0.57);

  arrive("wool", {1.72, -2.3}, 0.45);
  co_await wait(0.49);

  offer<L4SubScene5_Drag>("wool", kWoolHint);
}

// Runs again and again while the wool is dragged. The hint goes at the first call, and a call
// counts as a rub if the wool is over the hank. When the rubbing is done, the next such call ends
// the drag before it starts wool_Wait, so that wool_Wait is not started a second time.
void L4Scene1::windWool(const Object& wool) {
  kWoolHint.hide();
  if (!DropTarget("pink-wool").holds(wool)) return;
  if (!woolRub.done()) return woolRub.step();

  endDrag(wool);
  wool.setLocalPosition({1.72, -2.37});
  wool_Wait();
}

// The card slips out of the hank, which puffs up.
Sequence L4Scene1::wool_Wait() {
  const Object wool = find("wool");
  co_await wait(0.15);

  co_await sendAway(wool, -2.3, {0.41, 0.35, 0.45}, {6.71, 0.52, 0.57});

  // The card slides off for 0.52 seconds while the hank grows for 0.8. The one wait of 0.85 covers
  // both.
  find("Board5").moveLocal({8, -0.48}, 0.52, Ease::Linear);
  find("pink-wool").scaleTo({1, 1}, 0.8);
  co_await wait(0.85);

  arrive("PinkThread2", {1.53, -2.38}, 0.45);
  co_await wait(0.49);

  offer<L4SubScene5_Drag>("PinkThread2", kTieHint);
}

// The thread and the loose hank are replaced by PinkWool2, the tied hank, at the moment of the
// drop.
Sequence L4Scene1::PinkThread2_Wait() {
  Panel_Sound();
  hide("PinkThread2", "pink-wool");
  show("PinkWool2");
  DepthMaskR.deactivate();
  co_await wait(0.15);

  arrive("Scissor3PU5", {0.81, -1.85}, 0.47);
  co_await wait(0.5);

  offer<L4SubScene5_Drag>("Scissor3PU5", kScissorsHint);
}

// The cut turns the hank into a tassel, which dances and leaves. Then the bottle comes back.
Sequence L4Scene1::Scissor3_Wait() {
  const Object scissors = find("Scissor3PU5");
  const Object snipping = find("Scissor3PU5React1");
  const Object tassel = find("PinkWool3");
  // The cut starts from one fixed spot, wherever the scissors were let go.
  scissors.moveLocal({0.35, -0.11}, 0.23, Ease::Linear);
  scissors.rotate(30.634, 0.23, Ease::Linear);
  co_await wait(0.25);

  play("ScissorSound");
  snipping.show();
  scissors.hide();
  co_await wait(0.03);

  // The hidden scissors are placed at the far end of the cut while the snipping picture travels
  // there in 1.6 seconds. When they are shown again, they appear where the picture stopped.
  scissors.setLocalPosition({-0.9, -0.1});
  snipping.moveLocal({-0.9, -0.1}, 1.6, Ease::Linear);
  co_await wait(1.6);

  show(scissors, tassel);
  hide(snipping, "PinkWool2");
  stop("ScissorSound");
  co_await wait(0.1);

  playTween("PinkWool3Id1");
  playTween("PinkWool3Id2");
  // The last number is 3, where the other things sent away have about 0.6. It holds this step back
  // so that the tassel goes on dancing after the scissors have left.
  co_await sendAway(scissors, -0.1, {-1.77, 0.37, 0.47}, {5.79, 0.55, 3});

  pauseTween("PinkWool3Id1");
  pauseTween("PinkWool3Id2");
  // The tweens are paused at any point of the dance, so the tassel is set upright before it
  // leaves.
  tassel.setAngle(0);
  co_await wait(0.1);

  co_await sendAway(tassel, -0.36, {-1.15, 0.35, 0.45}, {6.76, 0.53, 0.53});

  show("FinalPerfume5");
  co_await wait(0.6);

  arrive("FinalPerfume5", {-0.01856, 0.016351}, 0.55);
  co_await wait(0.6);

  find("Perfume5FBar").moveLocal({0.03, -3.17}, 0.57, Ease::Linear);
  co_await wait(0.6);

  // The strips are offered last, once the bottle and their tray are both in place.
  kTrimmings.offer<L4SubScene5_Drag>();
}

// The tray leaves and the pop-up closes before the table changes. P8 is then swapped for the
// finished Perfume8, SubScene5 is turned off, and the flowers of On_SubScene6 are armed as the
// next part.
Sequence L4Scene1::PopUp6_Fun() {
  co_await wait(0.15);

  find("Perfume5FBar").moveLocal({7.76, -3.17}, 0.55, Ease::Linear);
  co_await wait(0.75);

  co_await closePopUp("PopUpEndParticle3", "PopUp5", 1.05);
  co_await wait(0.12);

  hide("P8");
  show("Perfume8");
  SubScene5.deactivate();
  co_await wait(0.12);

  armNext([this] { On_SubScene6(); });
}

}  // namespace tv
