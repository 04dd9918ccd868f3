// The vanity is clean: the child picks a new look for the brush holder, the box and both sponge
// holders. A settle sequence reads its pick anew after each wait, for the child may have picked
// again.

#include "interaction/motions.h"
#include "levels/item_picker.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

// A new copy of the item swells in its container. Its child 0 is the front, which the brushes or
// the sponge go behind.
Object popIn(const Object& prefab, const Named& container, const Design& design,
             const std::string& frontSuffix) {
  Object copy = replaceDesign(prefab, container);
  copy.setLocalPosition({0, 0});
  copy.setSprite(design.sprite());
  copy.child(0).setSprite(design.sprite(frontSuffix));
  copy.scaleTo({1.15, 1.15}, 0.6);
  return copy;
}

}  // namespace

void Scene1Script::setUpDecorating(Fields& fields) {
  MainPanel = fields.object("MainPanel");
  PanelTick = fields.object("PanelTick");
  BrushH_prefab = fields.object("BrushH_prefab");
  BoxHolder_prefab = fields.object("BoxHolder_prefab");
  BH1Blender_Prefab = fields.object("BH1Blender_Prefab");
  BH2Blender_Prefab = fields.object("BH2Blender_Prefab");
  BoxFront_Pos = fields.vec2s("BoxFront_Pos");
  BH2BlenderFront_Pos = fields.vec2s("BH2BlenderFront_Pos");
  BH2Blender_Pos = fields.vec2s("BH2Blender_Pos");

  bind("BrushH_btn", &Scene1Script::BrushH_btn);
  bind("BoxHolder_btn", &Scene1Script::BoxHolder_btn);
  bind("BH1Blender_btn", &Scene1Script::BH1Blender_btn);
  bind("BH2Blender_btn", &Scene1Script::BH2Blender_btn);
}

// The last spot is gone: Level 2 is unlocked, the cloth leaves and the panel opens.
Sequence Scene1Script::Panels_fun() {
  const Object cloth = find("DustingClothClean");
  setBarFill(1);
  preferences().setInt("Level2", 1);
  co_await wait(0.2);

  setBarFill(0);
  DustSpots::putAway(cloth);
  Bar1.deactivate();
  co_await wait(0.1);

  cloth.moveLocal({-0.59, -0.96}, 0.44, Ease::Linear);
  co_await wait(0.5);

  co_await sendAway(cloth, -0.96, {-1.62, 0.38, 0.47}, {3.03, 0.5, 0.62});

  MainPanel.activate();
}

void Scene1Script::BrushH_btn() {
  Obj_1 = popIn(BrushH_prefab, "BrushH_Container", chooseDesign("BrushHolderBH/"), "_front");
  Panel_Sound();
  Obj_1.child(1).scaleTo({1, 1}, 0.6);
  wait1();
}

// The lip pencil and the brush drop into the holder.
Sequence Scene1Script::wait1() {
  co_await sparkle("ShineParticlesP1", 0.2, PanelTick);

  Obj_1.child(2).scaleTo({1.2, 1.2}, 0.5, Ease::OutBounce);
  Obj_1.child(2).moveLocal({-0.1700001, 0.606}, 0.25, Ease::Linear);
  Obj_1.child(1).scaleTo({1, 1}, 0.5, Ease::OutBounce);
  Obj_1.child(1).moveLocal({0.2799997, 0.6}, 0.2, Ease::Linear);
  co_await wait(0.4);

  Obj_1.scaleTo({1, 1}, 0.2);
  Obj_1.child(0).scaleTo({1, 1.03}, 0.1);
  co_await wait(0.1);

  Obj_1.child(1).setLocalPosition({0.2799997, 0.4});
  Obj_1.child(2).scaleTo({1, 1}, 0.2);
  Obj_1.child(1).scaleTo({1, 1}, 0.2);
}

void Scene1Script::BoxHolder_btn() {
  const Design design = chooseDesign("BoxHolder1/");
  Obj_2 = popIn(BoxHolder_prefab, "BoxHolder_Container", design, "_front");
  Panel_Sound();
  Obj_2.child(0).setLocalPosition(design.placeIn(BoxFront_Pos));
  Obj_2.child(1).scaleTo({1.2, 1.35}, 0.6);
  Obj_2.child(2).scaleTo({1.91, 1.91}, 0.6);
  wait2();
}

// Two brushes drop into the box.
Sequence Scene1Script::wait2() {
  co_await sparkle("Star4ParticlesP2", 0.2, PanelTick);

  Obj_2.child(1).scaleTo({1, 1}, 0.4, Ease::OutBounce);
  Obj_2.child(1).moveLocal({-0.26, 0.5588236}, 0.25, Ease::Linear);
  Obj_2.child(2).scaleTo({1.2, 1.2}, 0.4, Ease::OutBounce);
  Obj_2.child(2).moveLocal({-0.016176, 0.5588236}, 0.2, Ease::Linear);
  co_await wait(0.4);

  Obj_2.scaleTo({1.1, 1.1}, 0.2);
  Obj_2.child(1).scaleTo({1.05368, 1.187378}, 0.2);
  Obj_2.child(2).scaleTo({1.176471, 1.176471}, 0.2);
}

void Scene1Script::BH1Blender_btn() {
  const Design design = chooseDesign("BH1Blender/");
  Obj_3 = popIn(BH1Blender_Prefab, "BH1Blender_Container", design, "_Front");
  Obj_3.child(1).setSprite(design.sprite("_Blend"));
  Panel_Sound();
  Obj_3.child(1).scaleTo({1.15, 1.15}, 0.6);
  wait3();
}

// The sponge drops into its stand.
Sequence Scene1Script::wait3() {
  co_await sparkle("Shine3ParticlesP3", 0.2, PanelTick);

  Obj_3.child(1).scaleTo({1, 1}, 0.4, Ease::OutBounce);
  Obj_3.child(1).moveLocal({0.00999999, 0.4399999}, 0.25, Ease::Linear);
  co_await wait(0.4);

  Obj_3.scaleTo({1, 1}, 0.2);
  Obj_3.child(1).scaleTo({1, 1}, 0.2);
}

void Scene1Script::BH2Blender_btn() {
  const Design design = chooseDesign("BH2Blender/");
  Obj_4 = popIn(BH2Blender_Prefab, "BH2Blender_Container", design, "_Front");
  Obj_4.child(1).setSprite(design.sprite("_Blend"));
  Panel_Sound();
  Obj_4.child(0).setLocalPosition(design.placeIn(BH2BlenderFront_Pos));
  Obj_4.child(1).setLocalPosition(design.placeIn(BH2Blender_Pos));
  wait4();
}

// The sponge springs up in its bowl.
Sequence Scene1Script::wait4() {
  co_await sparkle("Shine4ParticlesP4", 0.2, PanelTick);

  Obj_4.child(1).scaleTo({1, 1}, 0.4, Ease::OutBounce);
  co_await wait(0.4);

  Obj_4.scaleTo({1, 1}, 0.2);
  Obj_4.child(1).scaleTo({1, 1}, 0.2);
}

}  // namespace tv
