// The child chooses the mannequin's necklace and the designs of three bottles.

#include "levels/item_picker.h"
#include "levels/level4/l4_scene1.h"

namespace tv {

// The tick and the bottles' prefabs come from the scene's fields. One PanelTick serves the
// necklace and all three bottles.
void L4Scene1::setUpDecorating(Fields& fields) {
  PanelTick = fields.object("PanelTick");
  Perfume5_prefab = fields.object("Perfume5_prefab");
  Perfume8_prefab = fields.object("Perfume8_prefab");
  Perfume9_prefab = fields.object("Perfume9_prefab");
  Necklace_Pos = fields.vec2s("Necklace_Pos");
  bind("Necklace_btn", &L4Scene1::Necklace_btn);
  bind("Perfume5_btn", &L4Scene1::Perfume5_btn);
  bind("Perfume8_btn", &L4Scene1::Perfume8_btn);
  bind("Perfume9_btn", &L4Scene1::Perfume9_btn);
}

// The necklace is one lasting object, so a new choice changes its sprite and its place. The place
// is looked up in Necklace_Pos through the design, since one spot does not suit them all.
void L4Scene1::Necklace_btn() {
  const Design design = chooseDesign("Necklaces/");
  const Object necklace = find("MQNecklace");
  necklace.setSprite(design.sprite());
  Panel_Sound();
  play("Shine3ParticlesP3");
  PanelTick.activate();
  necklace.setLocalPosition(design.placeIn(Necklace_Pos));
}

// The part the three bottle buttons share. It returns a new copy in the container, and the caller
// must keep it in its own Obj_ member, because the animation that follows reads it from there.
Object L4Scene1::pickBottle(const char* folder, const Object& prefab, const char* container) {
  const Design design = chooseDesign(folder);
  Object bottle = replaceDesign(prefab, container);
  bottle.setSprite(design.sprite());
  Panel_Sound();
  return bottle;
}

// The bottle bounces up to 2.25 at 1.15 times its size, and wait1 later lowers it to 1.45 at full
// size. wait1 is started and not awaited, so the button returns at once.
void L4Scene1::Perfume5_btn() {
  Obj_1 = pickBottle("PerfumeType5/", Perfume5_prefab, "Perfume5_Container");
  Obj_1.moveLocal({-0.6506585, 2.25}, 0.35, Ease::OutBounce);
  Obj_1.scaleTo({1.15, 1.15}, 0.35);
  wait1();
}

Sequence L4Scene1::wait1() {
  co_await sparkle("ShineParticlesP1", 0.45, PanelTick);

  // Obj_1 is read after the sparkle. If the child has picked another design by then, the newest
  // bottle is the one that settles.
  Obj_1.moveLocal({-0.6506585, 1.450637}, 0.3, Ease::OutBounce);
  Obj_1.scaleTo({1, 1}, 0.3);
}

void L4Scene1::Perfume8_btn() {
  Obj_2 = pickBottle("PerfumeType8/", Perfume8_prefab, "Perfume8_Container");
  play("Star4ParticlesP2");
  Obj_2.setOrder(8);
  wait2();
}

// The tick is turned on at 0.45 seconds, while the 0.6 second bounce is still ending.
Sequence L4Scene1::wait2() {
  Obj_2.moveLocal({-2.08, -0.9800001}, 0.6, Ease::OutBounce);
  co_await wait(0.45);

  PanelTick.activate();
}

void L4Scene1::Perfume9_btn() {
  Obj_3 = pickBottle("PerfumeType9/", Perfume9_prefab, "Perfume9_Container");
  Obj_3.scaleTo({1.17, 1.17}, 0.32, Ease::OutBounce);
  wait3();
}

// Settles whichever bottle Obj_3 holds when the sparkle is over, as wait1 does for its own.
Sequence L4Scene1::wait3() {
  co_await sparkle("Shine4ParticlesP4", 0.32, PanelTick);

  Obj_3.moveLocal({0.8793416, -0.05936289}, 0.4, Ease::OutBounce);
  Obj_3.scaleTo({1, 1}, 0.4, Ease::OutBounce);
}

}  // namespace tv
