// The child swishes the brushes from side to side until the water is muddy.
#include "interaction/hinted_drag.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

const Hint kSwishHint{"BrushSwipeInd", "BrushSwipeID"};

// Each brush rocks, and bobs up and down.
constexpr std::array kSwishTweens = {"DirtBrush2",  "DirtBrush3",  "DirtBrush1",  "DirtBrush4",
                                     "DirtBrushP2", "DirtBrushP3", "DirtBrushP1", "DirtBrushP4"};

void rockBrushes() {
  for (const char* id : kSwishTweens) playTween(id);
}

void straightenBrushes() {
  for (const char* brush : {"Dbrush2", "Dbrush3", "Dbrush1", "Dbrush4"}) find(brush).setAngle(0);
}

void restBrushes() {
  stop("MovBrushSound");
  // The tweens are paused before the angles are reset; a tween still running would turn the
  // brushes away from 0 again.
  for (const char* id : kSwishTweens) pauseTween(id);
  straightenBrushes();
}

}  // namespace

void Scene1Script::setUpSwishing(Fields& fields) {
  // The fades and marker stops run parallel to the milestones, so a new milestone needs an entry
  // in each list. The fourth entries belong to count 40, where the water goes to 0 and the
  // Dirtwater to 1; the task itself ends at 50.
  swish = strokeCounter({.tool = fields.object("obj"),
                         .pace = {.threshold = 0.01F},
                         .milestones = {10, 20, 30, 40},
                         .fades = {{{"water"}, {0.3, 0.3, 0.4, 0}, {0.4, 0.4, 0.4, 0.4}},
                                   {{"Dirtwater"}, {0.3, 0.3, 0.4, 1}, {0.4, 0.4, 0.4, 0.4}}},
                         .markerStops = {{1.11, 0.5}, {2.02, 0.5}, {3.05, 0.5}, {4.55, 0.5}},
                         .endCount = 50,
                         .then = [this] {
                           // The end comes from the poll in update, not from a release, so the
                           // rocking and its sound have to be stopped here as well.
                           restBrushes();
                           PopUp2_fun();
                         }});

  const auto takeHold = [this] {
    activate(Bar2DM, Bar2);
    rockBrushes();
  };
  const auto stir = [](const Object& brushes) {
    keepPlaying("MovBrushSound");
    kSwishHint.hide();
    rockBrushes();
    // A drag past -0.14 is set back to -0.13, and one past 0.28 to 0.27.
    keepOnTrack(brushes, {-0.14, -0.13}, {0.28, 0.27});
  };
  const auto letGo = [this] {
    deactivate(Bar2);
    restBrushes();
  };
  rule<S1BrushDrag>("waterReactB",
                    {.press = takeHold, .drag = stir, .release = letGo, .alongX = true});
}

// All four brushes are in the jar: the empty tray leaves.
Sequence Scene1Script::DirtBrushesCleaning() {
  find("bar1").moveLocal({10.38, -3.58}, 0.5, Ease::Linear);
  co_await wait(0.6);

  Bar2DM.moveLocalX(0.05, 0);
  // The counter is polled on every update from the start of the level, so it is armed only now
  // that the brushes are in the jar.
  swish.armed = true;
  offer<S1BrushDrag>("waterReactB", kSwishHint);
}

void SwipeUpDS1::released() {
  straightenBrushes();
  find("p5").setTapEnabled(false);
}

}  // namespace tv
