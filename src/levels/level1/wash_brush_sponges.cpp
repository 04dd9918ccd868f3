// The child lays a sponge in the sink. Then, for each mended brush: two squirts of soap on the
// sponge, a scrub, a rinse under the tap and a wipe with the cloth.
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "interaction/wiping_tool.h"
#include "levels/level1/brush_washes.h"

namespace tv {
namespace {

// The bottle arrives here, slides back here after each squirt and leaves at this height, so moving
// the point shifts all three.
constexpr Vec2 kBottleRest{-1.04, -0.48};
constexpr Vec2 kClothRest{-0.57, -1.28};

const Hint kSpongeHint{"B1SpInd", "B1SpongeH"};

}  // namespace

void Scene1Script::setUpBrushSponges() {
  // From full opacity, 250 steps of 0.004 clear the soap while 250 steps of 0.00399 bring the bar
  // to 0.9975, just short of full. The last set is slower: 400 steps of 0.0025, and 0.996 on the
  // bar. Change a fade step and its progress step together, or the bar and the sprites drift
  // apart.
  x1 = {{"liquid1b1", "liquid2b1"}, -0.004, 0.00399};
  x2 = {{"b1NDrop1", "b1NDrop2", "b1NDrop3", "b1NDrop4"}, -0.004, 0.00399};
  x3 = {{"liquid1b2", "liquid2b2"}, -0.004, 0.00399};
  x4 = {{"b2NDrop1", "b2NDrop2", "b2NDrop3", "b2NDrop4"}, -0.0025, 0.00249};

  // Both names serve the same tap: holdUnderTap switches tap-frontPU5 to the second one when the
  // second brush gets there.
  bind("TapBtnPU5_fun", [this] { rinseMendedBrush(&BrushWash::kFirst); });
  bind("TapBtnb2PU5_fun", [this] { rinseMendedBrush(&BrushWash::kSecond); });

  rule<L1PU5Drag>("brush1-sponge", {.drag =
                                        [](const Object& sponge) {
                                          sponge.setOrder(27);
                                          show("Brush1SpReact");
                                          kSpongeHint.hide();
                                        },
                                    .target = "Brush1SpReact",
                                    .drop = [this] { Sponge1_Wait(); },
                                    .release =
                                        [](const Object& sponge) {
                                          sponge.setOrder(21);
                                          hide("Brush1SpReact");
                                        }});

  // The rules outlive this loop, so their callbacks keep the pointer by value; it points to a
  // static object and stays valid.
  for (const BrushWash* wash : {&BrushWash::kFirst, &BrushWash::kSecond}) {
    rule<L1PU5Drag>(wash->bottle, soapRule(wash));
    rule<L1PU5Drag>(wash->arriving, fromTray(wash->arrivingHint, wash->outline,
                                             [this, wash] { placeOnSponge(wash); }));
    rule<L1PU5Drag2>(wash->scrubber, brushScrubRule(wash));
    rule<L1PU5Drag2>(wash->cloth, brushDryingRule(wash));
  }
}

// The two targets overlap, so a step tests only the one whose turn it is.
DragRule Scene1Script::soapRule(const BrushWash* wash) {
  // The squirt starts during the drag, as soon as the bottle is over its target, without waiting
  // for the child to let go.
  return {.drag = [this, wash](const Object& bottle) {
    // firstSquirt raises this count and secondSquirt leaves it alone, so from 0 it goes to 1 and
    // stays there, an index that fits both pours.
    const int turn = this->*wash->poured;
    const BrushWash::Pour& pour = wash->pours.at(turn);
    if (!DropTarget(pour.liquid).holds(bottle)) return;
    pour.hint.hide();
    // squirtSoap moves and tilts the bottle itself, so the child's hold on it has to end first.
    endDrag(bottle);
    turn == 0 ? firstSquirt(wash) : secondSquirt(wash);
  }};
}

DragRule Scene1Script::brushScrubRule(const BrushWash* wash) {
  const WipingTool brush{.over = wash->sponge,
                         .hint = wash->scrubHint,
                         .sound = "BagCleaningSound",
                         .particles = "BubbleParticles",
                         .hintGoesOnPress = true,
                         .atWork = [] { playTween("sponge"); }};
  DragRule scrub = brush.rule(this->*wash->soap, Bar1, [this, wash] {
    if (isFirst(wash)) pauseTween("sponge");
    holdUnderTap(wash);
  });
  if (!isFirst(wash)) return scrub;

  // The first sponge squashes for as long as the brush is held, and then springs back.
  scrub.press = [grip = scrub.press](const Object& held) {
    // This is a copy of the tool's own press handler, taken before the assignment replaced it.
    // Calling scrub.press here instead would lose the tool's part of the work.
    grip(held);
    playTween("sponge");
  };
  scrub.release = [wash, putDown = scrub.release](const Object& held) {
    // The tween pauses before the sponge is scaled back, so that the two do not pull at its shape
    // together.
    pauseTween("sponge");
    putDown(held);
    find(wash->sponge).scaleTo({0.8, 1}, 0.5);
  };
  return scrub;
}

DragRule Scene1Script::brushDryingRule(const BrushWash* wash) {
  const WipingTool cloth{.over = wash->cleanBrush,
                         .hint = wash->clothHint,
                         .sound = "BagCleaningSound",
                         .hintGoesOnPress = true};
  return cloth.rule(this->*wash->drops, Bar1, [this, wash](const Object& held) {
    // With a duration of 0 the cloth jumps back to the spot where it arrived, wherever the last
    // stroke left it.
    held.moveLocal(kClothRest, 0);
    isFirst(wash) ? B1SpongeOut_Wait() : B2SpongeOut_Wait();
  });
}

Sequence Scene1Script::offerBrushSponge() {
  arrive("brush1-sponge", {-0.61, -1.07}, 0.42);
  // The wait slightly outlasts the 0.42 second slide, so the sponge is at rest before the child
  // can take it. The other arrivals here are timed the same way.
  co_await wait(0.45);

  offer<L1PU5Drag>("brush1-sponge", kSpongeHint);
}

Sequence Scene1Script::Sponge1_Wait() {
  // The sponge that was dragged and the one in the sink are separate objects, swapped at the
  // moment of the drop.
  hide("brush1-sponge", "Brush1SpReact");
  show("Brush1SpongeSink");
  play("PutSound6");
  co_await wait(0.15);

  offerSoap(&BrushWash::kFirst);
}

// Each brush's wash begins here: Sponge1_Wait calls it for the first, and B1SpongeOut_Wait for the
// second once the first has left.
Sequence Scene1Script::offerSoap(const BrushWash* wash) {
  arrive(wash->bottle, kBottleRest, 0.42);
  co_await wait(0.44);

  offer<L1PU5Drag>(wash->bottle, wash->pours[0].hint);
}

// The bottle tips over the sponge, its pump goes down and up, and it sets off for its place.
Sequence Scene1Script::squirtSoap(const BrushWash* wash, int turn, Vec2 from) {
  const BrushWash::Pour& pour = wash->pours.at(turn);
  traceStep(pour.step);
  const Object bottle = find(wash->bottle);
  // The pump is drawn as two sprites shown in turn, found by adding a suffix to the bottle's name,
  // so both bottles need parts named this way.
  const Object pumpUp = find(wash->bottle + "-cap1");
  const Object pumpDown = find(wash->bottle + "-capR");
  bottle.moveLocal(from, 0.02, Ease::Linear);
  co_await wait(0.05);

  bottle.rotate(62, 0.37, Ease::Linear);
  co_await wait(0.37);

  pumpUp.hide();
  pumpDown.show();
  co_await wait(0.14);

  pumpUp.show();
  pumpDown.hide();
  show(pour.liquid);
  co_await wait(0.05);

  bottle.rotate(28.244, 0.25, Ease::Linear);
  co_await wait(0.25);

  // Nothing here waits for this 0.3 second slide. Each caller must wait at least that long before
  // it offers the bottle again or sends it off.
  bottle.moveLocal(kBottleRest, 0.3, Ease::Linear);
}

Sequence Scene1Script::firstSquirt(const BrushWash* wash) {
  // Counting comes before the first wait, so the next drag already tests the second target.
  ++(this->*wash->poured);
  co_await squirtSoap(wash, 0, {-1.45, 0.509});
  co_await wait(0.32);

  offer<L1PU5Drag>(wash->bottle, wash->pours[1].hint);
}

// That is soap enough: the bottle leaves and the dirty brush comes.
Sequence Scene1Script::secondSquirt(const BrushWash* wash) {
  co_await squirtSoap(wash, 1, {-1.821, 0.805});
  co_await wait(0.3);

  // The bottle first backs off to x -1.645, 0.605 to the left of its rest, and then heads for its
  // exit.
  co_await sendAway(wash->bottle, kBottleRest.y, {-1.645, 0.25, 0.35},
                    {wash->bottleExitX, 0.39, 0.45});

  arrive(wash->arriving, {-0.63, -1.39}, 0.4);
  co_await wait(0.42);

  offer<L1PU5Drag>(wash->arriving, wash->arrivingHint);
}

Sequence Scene1Script::placeOnSponge(const BrushWash* wash) {
  traceStep(wash->placeStep);
  // The brush that was carried in gives way to a separate object that does the scrubbing and has
  // its own drag rule.
  hide(wash->arriving);
  show(wash->scrubber);
  play("PutSound6");
  co_await wait(0.1);

  wash->scrubHint.show();
  // The second wash scrubs over a sponge object of its own, which replaces the first only now,
  // after the soap has been poured.
  if (!isFirst(wash)) {
    show(wash->sponge);
    hide(BrushWash::kFirst.sponge);
  }
  // Scrubbing and drying share one bar, so it is emptied before either tool can be dragged.
  setBarFill(0);
  makeDraggable<L1PU5Drag2>(wash->scrubber);
}

Sequence Scene1Script::holdUnderTap(const BrushWash* wash) {
  traceStep(wash->tapStep);
  find(wash->scrubber).moveLocal(wash->underTap, 0.4, Ease::Linear);
  setOrder(23, wash->scrubber);
  co_await wait(0.2);

  setBarFill(0);
  wash->tapHint.show();
  co_await wait(0.04);

  // The handler changes before the tap is enabled; otherwise a tap could run the first brush's
  // rinse again.
  if (!isFirst(wash)) find("tap-frontPU5").setHandler("TapBtnb2PU5_fun");
  find("tap-frontPU5").setTapEnabled(true);
}

// The water runs until the brush is clean, and leaves it dripping.
Sequence Scene1Script::rinseMendedBrush(const BrushWash* wash) {
  const Object cleanBrush = find(wash->cleanBrush);
  play("SelectSound");
  disarmTap("tap-frontPU5", wash->tapHint);
  hide("tap-frontPU5");
  show("tap-backPU5");
  co_await wait(0.1);

  play("HandBasinSound", "TapWPartPU5");
  co_await wait(0.35);

  // The clean brush fades in while the scrubbed one is still in place. That one is hidden only
  // after the whole fade, so the brush never vanishes in between.
  cleanBrush.fade(1, static_cast<float>(wash->rinseSeconds));
  co_await wait(wash->rinseSeconds);

  hide(wash->scrubber);
  co_await wait(0.1);

  for (const Object& drop : cleanBrush.children()) drop.show();
  co_await wait(1);

  stop("TapWPartPU5");
  // The first rinse only pauses the basin sound, since the second rinse plays it again; the second
  // one stops it.
  isFirst(wash) ? find("HandBasinSound").pause() : stop("HandBasinSound");
  show("tap-frontPU5");
  hide("tap-backPU5");
  co_await wait(0.25);

  arrive(wash->cloth, kClothRest, 0.5);
  co_await wait(0.6);

  wash->clothHint.show();
  co_await wait(0.1);

  setBarFill(0);
  makeDraggable<L1PU5Drag2>(wash->cloth);
}

Sequence Scene1Script::takeAwayDryBrush(const BrushWash* wash) {
  setOrder(27, wash->cleanBrush);
  // The drops are children of the brush and go one order above it, so they stay in front of it
  // when it is raised.
  for (const Object& drop : find(wash->cleanBrush).children()) drop.setOrder(28);
  co_await wait(0.25);

  setBarFill(0);
  co_await sendAway(wash->group, 0, {-0.46, 0.3, 0.42}, {wash->groupExitX, 0.4, 0.55});
}

Sequence Scene1Script::B1SpongeOut_Wait() {
  co_await takeAwayDryBrush(&BrushWash::kFirst);

  offerSoap(&BrushWash::kSecond);
}

// Both brushes are as good as new: they take a bow, and the pop-up closes.
Sequence Scene1Script::B2SpongeOut_Wait() {
  struct Sway {
    float angle;
    double thenWait;
  };
  // The brushes swing about -180: to 11.393 below it, back, to 15.425 above it, and back. Each
  // turn lasts 0.4 seconds, so no wait may be shorter; the longer ones hold the brushes a moment
  // at the middle.
  static constexpr std::array<Sway, 4> kSways = {
      {{-191.393, 0.4}, {-180, 0.5}, {-164.575, 0.4}, {-180, 0.52}}};

  co_await takeAwayDryBrush(&BrushWash::kSecond);

  show("PUDimScn5");
  find("b1LastPU5").moveLocal({-0.78, -0.83}, 0.45, Ease::Linear);
  find("b2LastPU5").moveLocal({0.96, 0.06}, 0.45, Ease::Linear);
  co_await wait(0.5);

  for (const Sway& sway : kSways) {
    find("b1LastPU5").rotate(sway.angle, 0.4, Ease::Linear);
    find("b2LastPU5").rotate(sway.angle, 0.4, Ease::Linear);
    co_await wait(sway.thenWait);
  }

  co_await celebrate("PopUpEndParticle2");

  hide("PUDimScn5");
  co_await shrinkPopUp("PopUp5", 1.08);

  // The scenes go only after the pop-up has finished shrinking, or its closing would be cut short.
  deactivate(DimScreen, SubScene4, SubScene5);
  // The mended brushes are back on the table at once, standing in their cups.
  show("bhT2Front", "bhT2Brush1", "bhFront", "bhBrush1");
  co_await wait(0.04);

  armNext([this] { On_SubScene6(); });
}

}  // namespace tv
