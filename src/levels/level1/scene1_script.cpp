/*
 * Wires up level 1: configure reads the level's fields and then has the tasks set themselves up,
 * update polls the dust, the swishing and the towel swipe, and the last function adds the level's
 * components to the registry.
 */
#include "levels/level1/scene1_script.h"

#include "levels/level1/panel_scene1.h"

namespace tv {

void Scene1Script::configure(Fields& fields) {
  LevelController::configure(fields);
  readSubScenes(fields, {&SubScene1, &SubScene2, &SubScene3, &SubScene4, &SubScene5, &SubScene6,
                         &SubScene7, &SubScene8});

  setUpTidying();
  setUpSpongeBoxing();
  setUpClearing();
  setUpWiping();

  setUpSoaking();
  setUpSwishing(fields);
  setUpRinsing(fields);
  setUpDrying(fields);

  setUpGluing(fields);
  setUpBrushSponges();

  setUpBlenderWash();
  setUpBlenderTowel(fields);

  setUpHolders(fields);
  setUpDecorating(fields);
}

void Scene1Script::update() {
  dust.check();

  swish.poll(lastPos);

  // Returns at once unless SwipeCheck is set, which happens after both blenders have settled on
  // the towel.
  pollTowelSwipe();
}

void addLevel1Components(ComponentRegistry& registry) {
  registry.add<Scene1Script>("Scene1Script");
  registry.add<PanelScene1>("PanelScene1");
  registry.add<SwipeUpDS1>("SwipeUpDS1");
  registry.add<S1DryerCdrag>("S1DryerCdrag");
}

}  // namespace tv
