// The child foams, stirs, presses and smooths the crushed blush, and stores the level's last kit.
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {
namespace {

constexpr float threshold = 0.3;
// Bar2DM returns to this local x when a pass is armed and again when it ends, so the smoothing
// does not start from the mixing's last stop.
constexpr float kMarkerStart = -0.127;
constexpr float kSprayAngle = -1.112;
constexpr Vec2 kSprayRest{0.99, -1.28};
constexpr Vec2 kStickRest{1.41, -0.91};
constexpr Vec2 kPresserUp{-0.26, 1.35};

// Indexed by z5 together with kSprayTargets, so both tables must keep the same order.
const std::array<Hint, 2> kSprayHints{
    {{"BlushSpray1Ind", "BlushSpray1Anim"}, {"BlushSpray2Ind", "BlushSpray2Anim"}}};
const std::array<DropTarget, 2> kSprayTargets{"BlushSpray1React", "BlushSpray2React"};
const Hint kStickHint{"MixStickPu7Ind", "MixStickPu7Anim"};
const Hint kPresserHint{"PresserPu7ind", "PresserPu7Anim"};
const Hint kTrayHint{"BlushPu7Ind", "BlushPu7Anim"};

void keepInPan(const Object& stick) {
  // This comes before the position is read, so that the height corrections below keep the x it has
  // set.
  keepOnTrack(stick, {.beyond = -0.77, .backTo = -0.72}, {.beyond = 0.94, .backTo = 0.92});
  const Vec2 at = stick.position();
  // The stick is put back a little inside the limit, not onto it: a y of 1.6 becomes 1.5, and 0.6
  // becomes 0.75.
  if (at.y > 1.53F) stick.setPosition({at.x, 1.5});
  if (at.y < 0.7F) stick.setPosition({at.x, 0.75});
}

// A dollop of foam grows under the spout, and the bottle goes back to its place.
Sequence squirtFoam(std::string dollop) {
  play("CreamShaveSound");
  find(dollop).scaleTo({1, 1}, 0.6);
  co_await wait(0.6);

  stop("CreamShaveSound");
  co_await wait(0.05);

  find("SprayPu7").rotate(kSprayAngle, 0.08, Ease::Linear);
  find("SprayPu7").moveLocal(kSprayRest, 0.45, Ease::Linear);
  co_await wait(0.47);
}

// Expects the presser to hang at kPresserUp and leaves it down at y 0.82, so the caller has to
// lift it or send it away.
Sequence pressBlush() {
  find("PresserBlushon").moveLocal({-0.26, 0.82}, 0.4, Ease::Linear);
  play("PresserSound");
  keepPlaying("BlushOnPParticles");
  co_await wait(0.45);

  stop("BlushOnPParticles");
}

Sequence sendStickAway() {
  const Object stick = find("MixStickPu7");
  // The child may have let go of the stick anywhere, so it first goes to its rest, whose y of
  // -0.91 is the one handed to sendAway.
  stick.moveLocal(kStickRest, 0.35, Ease::Linear);
  co_await wait(0.37);

  co_await sendAway(stick, -0.91, {0.34, 0.35, 0.42}, {5.51, 0.45, 0.48});
}

}  // namespace

void L2Scene1S::setUpBlush(Fields& fields) {
  MainPanel = fields.object("MainPanel");
  setUpStirring(fields.object("obj"));

  const auto aimFoam = [this](const Object& spray) {
    kSprayHints[z5].hide();
    if (!kSprayTargets[z5].holds(spray)) return;
    // The drag ends before the sequence starts, since the sequence moves the bottle itself and a
    // further drag over the target would start it again.
    endDrag(spray);
    z5 == 0 ? Sray1_Wait() : Sray2_Wait();
  };
  rule<L2PU7Drag>("SprayPu7", {.drag = aimFoam});
  rule<L2PU7Drag>("PresserBlushon",
                  hintedDrag(kPresserHint, "BKPowder2", [this] { PresserBlush_Wait(); }));
  // The stick has no drop target: the rule only keeps it in the pan and shows the bar while it is
  // held. The strokes are counted by helper1 and helper2, polled from update().
  rule<L2PU7Drag2>("MixStickPu7", {.press = [this] { activate(Bar2DM, Bar2); },
                                   .drag =
                                       [](const Object& stick) {
                                         kStickHint.hide();
                                         keepInPan(stick);
                                       },
                                   .release = [this] { Bar2.deactivate(); }});
  rule<L2PU7Drag2>("BlushPu7", fromTray(kTrayHint, "BlushDrawer7React", [this] { Panels_Wait(); }));
}

// The marker is moved through its field: it cannot be found by name while the stick is let go.
void L2Scene1S::setUpStirring(const Object& obj) {
  // The foam and the crumbs become a paste.
  helper1 =
      strokeCounter({.tool = obj,
                     .pace = {.threshold = threshold},
                     .milestones = {5, 15, 25},
                     .fades = {{{"BlushSpray1", "BlushSpray2"}, {0.8, 0.4, 0}, {0.3, 0.3, 0.3}},
                               {{"BKPowder2"}, {0.35, 0.7, 1}, {0.3, 0.3, 0.4}}},
                     .markerStops = {{1.34, 0.6}, {2.54, 0.6}, {4.42, 0.6}},
                     .endCount = 31,
                     .then = [this] { PresserPU7(); }});
  // The smoothing pass: BKPowder4 goes to 0.4 at 5 strokes, stays there at 15 and is full at 23.
  // The marker is at its last stop from 15 on, and the pass ends at 29.
  helper2 = strokeCounter({.tool = obj,
                           .pace = {.threshold = threshold},
                           .milestones = {5, 15, 23},
                           .fades = {{{"BKPowder4"}, {0.4, 0.4, 1}, {0.4, 0.4, 0.4}}},
                           .markerStops = {{1.34, 0.6}, {4.42, 0.6}, {4.42, 0.6}},
                           .endCount = 29,
                           .then = [this] { PU7Kits_fun(); }});
}

Sequence L2Scene1S::offerFoam() {
  arrive("SprayPu7", kSprayRest, 0.45);
  // The wait outlasts the 0.45 slide, so the bottle cannot be grabbed on its way in.
  co_await wait(0.47);

  offer<L2PU7Drag>("SprayPu7", kSprayHints[0]);
}

Sequence L2Scene1S::Sray1_Wait() {
  const Object spray = find("SprayPu7");
  co_await wait(0.02);

  spray.moveLocal({0.2091517, 0.2984197}, 0.1, Ease::Linear);
  co_await wait(0.1);

  // Only the first squirt needs this turn, because squirtFoam has already brought the bottle to
  // the same angle when the second begins.
  spray.rotate(kSprayAngle, 0.2, Ease::Linear);
  co_await wait(0.2);

  co_await squirtFoam("BlushSpray1");

  // z5 goes from 0 to 1 before the lookup, so this shows the second hint, and aimFoam now tests
  // the second target and picks Sray2_Wait.
  offer<L2PU7Drag>(spray, kSprayHints[++z5]);
}

Sequence L2Scene1S::Sray2_Wait() {
  const Object spray = find("SprayPu7");
  co_await wait(0.02);

  spray.moveLocal({-0.67, 0.64}, 0.2, Ease::Linear);
  co_await wait(0.2);

  co_await squirtFoam("BlushSpray2");

  co_await sendAway(spray, -1.28, {-0.55, 0.3, 0.4}, {5.42, 0.45, 0.47});

  arrive("MixStickPu7", kStickRest, 0.4);
  co_await wait(0.42);

  armStirring(helper1);
}

// Shared by both passes. Both counters are polled all the time, so it is the armed flag that tells
// them whose strokes these are.
void L2Scene1S::armStirring(StrokeCounter& pass) {
  kStickHint.show();
  pass.armed = true;
  Bar2DM.moveLocalX(kMarkerStart, 0);
  makeDraggable<L2PU7Drag2>("MixStickPu7");
}

// Foam and crumbs have become a paste: the stick makes way for the presser.
Sequence L2Scene1S::PresserPU7() {
  co_await wait(0.12);

  Bar2DM.moveLocalX(kMarkerStart, 0);
  // The paste in BKPowder2 reached full alpha at stroke 25 and this runs after 31, so the crumbs
  // vanish beneath it unseen.
  hide("BKPowder1");
  co_await sendStickAway();

  arrive("PresserBlushon", {1.35, -1.48}, 0.42);
  co_await wait(0.44);

  offer<L2PU7Drag>("PresserBlushon", kPresserHint);
}

// Two presses flatten the paste, and the stick comes back to smooth it.
Sequence L2Scene1S::PresserBlush_Wait() {
  const Object presser = find("PresserBlushon");
  co_await wait(0.02);

  presser.moveLocal(kPresserUp, 0.2, Ease::Linear);
  co_await wait(0.2);

  co_await pressBlush();

  presser.moveLocal(kPresserUp, 0.3, Ease::Linear);
  co_await wait(0.4);

  co_await pressBlush();

  // The pressed blush appears 0.12 before the paste is hidden, so the pan does not look empty in
  // between.
  show("BKPowder3");
  co_await wait(0.12);

  hide("BKPowder2");
  // The second press left the presser down, so it departs from 0.82 and not from kPresserUp.
  co_await sendAway(presser, 0.82, {-0.78, 0.3, 0.36}, {6.11, 0.42, 0.46});

  // For the smoothing the stick gets a new drawing order, with its hint one above it, and the hint
  // moves to a new spot before armStirring shows it.
  setOrder(20, "MixStickPu7");
  setOrder(21, kStickHint.sprite);
  arrive("MixStickPu7", kStickRest, 0.4);
  find(kStickHint.sprite).moveLocal({1.58, -0.5}, 0);
  co_await wait(0.42);

  armStirring(helper2);
}

// The blush is as good as new: the pop-up closes, and a tray brings the kit.
Sequence L2Scene1S::PU7Kits_fun() {
  co_await wait(0.14);

  Bar2DM.moveLocalX(kMarkerStart, 0);
  co_await sendStickAway();

  co_await closePopUp("PopUpEndParticle7", "PopUp7", 1.04);
  find("barBlushPu7").moveLocal({-0.12, -2.818}, 0.5, Ease::Linear);
  co_await wait(0.52);

  offer<L2PU7Drag2>("BlushPu7", kTrayHint);
}

// The drawer is full: the next level is unlocked, and the decorating begins.
Sequence L2Scene1S::Panels_Wait() {
  play("KitDropSound");
  // Written before the first wait, so the unlocking does not depend on the rest of the sequence
  // running to its end.
  preferences().setInt("Level3", 1);
  co_await wait(0.05);

  // The dragged kit is swapped for the one that belongs to the drawer, so it need not be lined up
  // where it was dropped.
  hide("BlushPu7");
  show("BlushDrawer7");
  co_await wait(0.08);

  find("barBlushPu7").moveLocal({7.3666, -2.818}, 0.5, Ease::Linear);
  // The tray needs 0.5 to slide out, so it is gone before its sub-scene is switched off.
  co_await wait(0.7);

  SubScene7.deactivate();
  MainPanel.activate();
}

}  // namespace tv
