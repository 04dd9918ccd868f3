/*
 * Wires up level 4: configure reads the scene's fields and then runs the set-up of each task,
 * update polls the tidying and the stirring, and addLevel4Components registers the scene and
 * UnseenUntil by name.
 */
#include "levels/level4/l4_scene1.h"

#include "levels/level4/unseen_until.h"

namespace tv {

void L4Scene1::configure(Fields& fields) {
  LevelController::configure(fields);
  readSubScenes(fields, {&SubScene1, &SubScene2, &SubScene3, &SubScene4, &SubScene5, &SubScene6});
  readDepthMasks(fields);

  setUpTidying();
  setUpMending(fields);

  setUpMixing(fields);
  setUpBottling(fields);
  setUpLeftovers();

  setUpReedVase(fields);
  setUpBand();
  setUpTrimmings();

  setUpFlowerPicking();
  setUpFlowerPerfume(fields);

  setUpDecorating(fields);
}

void L4Scene1::update() {
  pollTidying();
  stirring.poll(lastPos);
}

void addLevel4Components(ComponentRegistry& registry) {
  registry.add<L4Scene1>("L4Scene1");
  registry.add<UnseenUntil>("UnseenUntil");
}

}  // namespace tv
