// The child fills a bowl, rocks a grubby mascara clean in it and towels it dry.

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"
#include "levels/level3/mixing.h"

namespace tv {
namespace {

const Hint kJugHint{"WaterJugInd", "WaterJugID"};
const Hint kMascaraHint{"MacaraInd", "MascaraID"};
const Hint kRockHint{"MoveMascaraInd", "MoveMascaraID"};
const Hint kTowelHint{"TowelPU6Ind", "TowelPU6ID"};

// Used for both the bowl and the towel: the marker is reset to this x after each, and the towel's
// strokes are armed with it.
constexpr float kMarkerX = 0.0816;
constexpr Vec2 kTowelRest{1.52, -1.87};

// The bowl's drag callback. It starts the two tweens that settleMascara has to pause again.
void rockBowl(const Object& bowl) {
  kRockHint.hide();
  playTween("MascaraLeft");
  playTween("MascaraRight");
  keepOnTrack(bowl, {-0.16, -0.16}, {0.06, 0.06});
}

// Pausing can catch the mascara in mid-swing, so it is also set upright, with no time given for
// the turn.
void settleMascara() {
  pauseTween("MascaraLeft");
  pauseTween("MascaraRight");
  find("MascaraBowl").rotate(0, 0);
}

}  // namespace

// Stores the mascara that the refill also uses, then registers the jug, the tray's mascara, the
// bowl and the towel. Each is offered or armed later, by the sequence before it.
void L3Scene1::setUpMascaraWash(Fields& fields) {
  MascaraPU6 = fields.object("MascaraPU6");

  rule<L3SubScene6_Drag>("WaterJug", hintedDrag(kJugHint, Rect::spanning(-1.46, 1.4, -0.64, 0.61),
                                                [this] { WaterJug_Wait(); }));
  rule<L3SubScene6_Drag>("Mascara1",
                         fromTray(kMascaraHint, "MascaraBowlReact", [this] { Mascara1_Wait(); }));

  const auto letBowlGo = [this] {
    Bar2.deactivate();
    settleMascara();
  };
  // The bowl uses a drag class of its own, L3SubScene6_Drag2, and Mascara1_Wait has to offer it
  // with the same one.
  rule<L3SubScene6_Drag2>("BowlWaterReact", {.press = [this] { activate(Bar2DM, Bar2); },
                                             .drag = rockBowl,
                                             .release = letBowlGo,
                                             .alongX = true});
  // With no fades, sound or rest given, the milestones at 3, 10, 17 and 26 move only the marker,
  // and the bowl is left where stroke 29 finds it.
  helper7 = strokeCounter({.tool = fields.object("BowlWaterReact"),
                           .pace = kFineStrokes,
                           .milestones = {3, 10, 17, 26},
                           .endCount = 29,
                           .then = [this] { WetMascara_fun(); }});

  const StrokeTool towel{Rect::spanning(-0.07, 0.43, -1.08, 1.7), kTowelHint, "BagCleaningSound"};
  const StrokeTask::Fade drops{
      {"drop1", "drop2", "drop3", "drop4", "drop5", "drop6", "drop7", "drop8"}, {0.8, 0.5, 0.3, 0}};
  rule<L3SubScene6_Drag>("TowlPU6", towel.rule(Bar2, Bar2DM));
  // All eight drops fade together: 0.8 at stroke 7, 0.5 at 23, 0.3 at 35 and gone at 44, four
  // strokes before the end.
  helper8 = strokeCounter({.tool = fields.object("TowlPU6"),
                           .pace = kFineStrokes,
                           .milestones = {7, 23, 35, 44},
                           .fades = {drops},
                           .endCount = 48,
                           .sound = towel.sound,
                           .rest = kTowelRest,
                           .then = [this] { TowlPU6_fun(); }});
}

// The white box carries the old mascaras off, and the washstand opens.
Sequence L3Scene1::PopUp6_fun() {
  co_await wait(0.25);

  // The box is given time to slide out before its subscene is switched off, and the packed
  // mascaras are hidden with that change.
  find("WhiteBox").moveLocal({7.11, -3.28}, 0.54, Ease::Linear);
  co_await wait(0.58);

  SubScene5.deactivate();
  SubScene6.activate();
  hide("M1", "L13", "L14");
  co_await wait(1.05);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp6", 1, 1);

  DepthMaskL.activate();
  arrive("WaterJug", {1.79, -1.69}, 0.56);
  co_await wait(0.59);

  offer<L3SubScene6_Drag>("WaterJug", kJugHint);
}

Sequence L3Scene1::WaterJug_Wait() {
  co_await wait(0.05);

  tipOver("WaterJug", {1.72, 1.24}, 51.493);
  co_await wait(0.27);

  // The bowl's water grows to full size while the jug pours.
  co_await pour("WaterJugParticle", "WaterS", {0.2, 1.3}, [] {
    find("BowlWater6").scaleTo({1, 1}, 1.3);
  });
  co_await wait(0.14);

  co_await sendAway("WaterJug", 1.24, {0.59, 0.34, 0.44}, {5.87, 0.52, 0.57});

  arrive("Mascara1", {1.55, -1.95}, 0.52);
  co_await wait(0.56);

  offer<L3SubScene6_Drag>("Mascara1", kMascaraHint);
}

// The dropped mascara is replaced by the one in the bowl. From here the child drags the bowl, not
// the mascara.
Sequence L3Scene1::Mascara1_Wait() {
  play("PlaceSound6");
  co_await wait(0.05);

  hide("Mascara1");
  show("MascaraBowl");
  co_await wait(0.1);

  // The counter is armed by hand beside the offer, where the brush, engraver and towel go through
  // armStrokes.
  helper7.armed = true;
  offer<L3SubScene6_Drag2>("BowlWaterReact", kRockHint);
}

// The bowl leaves, and the mascara comes back clean and dripping.
Sequence L3Scene1::WetMascara_fun() {
  // The last stroke is counted during a drag, so the rocking is stopped here without relying on
  // the release callback.
  settleMascara();
  co_await wait(0.1);

  DepthMaskR.activate();
  resetMarker(kMarkerX);
  co_await wait(0.1);

  co_await sendAway("BowlBack6", -0.86, {-0.6, 0.2, 0.3}, {6.58, 0.52, 0.63});

  // The mascara is switched on and brought to kMascaraRest, the place to which the refill later
  // returns it.
  MascaraPU6.activate();
  MascaraPU6.moveLocal(kMascaraRest, 0.52, Ease::Linear);
  co_await wait(0.55);

  DepthMaskR.deactivate();
  arrive("TowlPU6", kTowelRest, 0.5);
  co_await wait(0.54);

  kTowelHint.show();
  armStrokes<L3SubScene6_Drag>(helper8, kMarkerX);
}

// The marker is reset and the towel sent off before the cap is offered, which hands over to the
// refill: tapping that cap leads to the first trial on paper.
Sequence L3Scene1::TowlPU6_fun() {
  co_await wait(0.1);

  resetMarker(kMarkerX);
  co_await wait(0.05);

  co_await sendAway("TowlPU6", kTowelRest.y, {0.34, 0.35, 0.43}, {6.3, 0.52, 0.56});

  DepthMaskR.activate();
  offerMascaraCap("MascaraPU6Cap");
}

}  // namespace tv
