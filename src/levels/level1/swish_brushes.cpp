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
  for (const char* id : kSwishTweens) pauseTween(id);
  straightenBrushes();
}

}  // namespace

void Scene1Script::setUpSwishing(Fields& fields) {
  swish = {.tool = fields.object("obj"),
           .threshold = 0.01,
           .milestones = {{10, [this] { muddyWater(0.3, 0.3, 1.11); }},
                          {20, [this] { muddyWater(0.3, 0.3, 2.02); }},
                          {30, [this] { muddyWater(0.4, 0.4, 3.05); }},
                          {40, [this] { muddyWater(0, 1, 4.55); }}},
           .endCount = 50,
           .atEnd = [this] { endSwish(); }};

  const auto takeHold = [this] {
    activate(Bar2DM, Bar2);
    rockBrushes();
  };
  const auto stir = [](const Object& brushes) {
    keepPlaying("MovBrushSound");
    kSwishHint.hide();
    rockBrushes();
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
  swish.armed = true;
  offer<S1BrushDrag>("waterReactB", kSwishHint);
}

void Scene1Script::muddyWater(float clean, float dirty, float markerX) const {
  find("water").fade(clean, 0.4);
  find("Dirtwater").fade(dirty, 0.4);
  Bar2DM.moveLocalX(markerX, 0.5);
}

void Scene1Script::endSwish() {
  deactivate(Bar2, Bar2DM);
  restBrushes();
  endDrag("waterReactB");
  PopUp2_fun();
}

void SwipeUpDS1::released() {
  straightenBrushes();
  find("p5").setTapEnabled(false);
}

}  // namespace tv
