#include "levels/level4/l4_scene1.h"

namespace tv {

void L4Scene1::configure(Fields& fields) {
  LevelController::configure(fields);
  SubScene1 = fields.object("SubScene1");
  SubScene2 = fields.object("SubScene2");
  SubScene3 = fields.object("SubScene3");
  SubScene4 = fields.object("SubScene4");
  SubScene5 = fields.object("SubScene5");
  SubScene6 = fields.object("SubScene6");
  DepthMaskL = fields.object("DepthMaskL");
  DepthMaskR = fields.object("DepthMaskR");
  DepthMaskU = fields.object("DepthMaskU");
  DepthMaskD = fields.object("DepthMaskD");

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

void addLevel4Components(ComponentRegistry& registry) { registry.add<L4Scene1>("L4Scene1"); }

}  // namespace tv
