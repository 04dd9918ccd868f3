/*
 * Reads the seven part roots before any task sets up its rules. Each update then polls the dust
 * spots, both swipes and both stroke counters, whichever task is running, so each must know
 * whether its turn has come.
 */
#include "levels/level2/l2_scene1_s.h"

namespace tv {

void L2Scene1S::configure(Fields& fields) {
  LevelController::configure(fields);
  readSubScenes(
      fields, {&SubScene1, &SubScene2, &SubScene3, &SubScene4, &SubScene5, &SubScene6, &SubScene7});

  setUpDrawer(fields);

  setUpBag(fields);
  setUpFoundation();

  setUpPalette(fields);
  setUpShades();

  setUpPuffSewing();
  setUpPuffFinishing();

  setUpPowder(fields);
  setUpMirror(fields);
  setUpBlush(fields);

  setUpDecorating(fields);
}

void L2Scene1S::update() {
  dust.check();

  pollZipSwipe();

  pollStripSwipe();

  helper1.poll(lastPos);
  helper2.poll(lastPos);
}

void addLevel2Components(ComponentRegistry& registry) { registry.add<L2Scene1S>("L2Scene1S"); }

}  // namespace tv
