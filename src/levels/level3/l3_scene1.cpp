/*
 * Sets up the level's tasks and keeps them running. The base class reads its fields first, then
 * the sub-scene roots and depth masks are read, and the tasks are set up in turn. After that, each
 * update checks the gates and passes lastPos to the nine stroke counters, whichever task is in
 * play.
 */
#include "levels/level3/l3_scene1.h"

namespace tv {

void L3Scene1::configure(Fields& fields) {
  LevelController::configure(fields);
  readSubScenes(fields, {&SubScene1, &SubScene2, &SubScene3, &SubScene4, &SubScene5, &SubScene6});
  readDepthMasks(fields);

  setUpClearing();
  setUpPacking();

  setUpCard(fields);
  setUpKitBox(fields);
  setUpLipstickRepair(fields);

  setUpRefilling(fields);
  setUpCooking(fields);
  setUpGlossMixing(fields);
  setUpGlossBottling(fields);

  setUpBaking(fields);
  setUpFlowerSetting();
  setUpMascaraWash(fields);
  setUpMascaraRefill();

  setUpDecorating(fields);
}

void L3Scene1::update() {
  pollGates();
  for (StrokeCounter* counter :
       {&helper1, &helper2, &helper3, &helper4, &helper5, &helper6, &helper7, &helper8, &helper9}) {
    counter->poll(lastPos);
  }
}

void addLevel3Components(ComponentRegistry& registry) {
  registry.add<L3Scene1>("L3Scene1");
  registry.add<L3PU2DryerCollider>("L3PU2DryerCollider");
}

}  // namespace tv
