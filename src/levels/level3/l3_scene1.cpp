#include "levels/level3/l3_scene1.h"

namespace tv {

void L3Scene1::configure(Fields& fields) {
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

Sequence L3Scene1::openPopUp(std::string panel) {
  DimScreen.setOrder(13);
  DimScreen.activate();
  co_await wait(0.12);

  co_await growPopUp(panel, 1, 1);
}

void L3Scene1::shelve(const std::string& step, const Named& onTray, const Named& placed) {
  traceStep(step);
  play("OBDrawerSound");
  onTray.hide();
  placed.show();
}

void addLevel3Components(ComponentRegistry& registry) {
  registry.add<L3Scene1>("L3Scene1");
  registry.add<L3PU2DryerCollider>("L3PU2DryerCollider");
}

}  // namespace tv
