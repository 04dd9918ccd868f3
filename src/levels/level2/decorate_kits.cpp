// The child picks a design for the bag and for each of the three sets of kits in the drawer.

#include <array>

#include "levels/item_picker.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {
namespace {

// The first kit of a set is the design's own object, and the others are its children. They wait
// at scale 0 for their turn to pop up.
void dressSet(const Object& first, const Design& design) {
  first.setSprite(design.sprite());
  int number = 2;
  for (const Object& kit : first.children()) {
    kit.setSprite(design.sprite("_Kit" + std::to_string(number++)));
    kit.scaleTo({0, 0}, 0);
  }
}

}  // namespace

void L2Scene1S::setUpDecorating(Fields& fields) {
  PanelTick = fields.object("PanelTick");
  Bag_template = fields.object("Bag_template");
  KitT1ES_template = fields.object("KitT1ES_template");
  Kit1_template = fields.object("Kit1_template");
  KitT2ES_template = fields.object("KitT2ES_template");
  bind("Bags_btn", &L2Scene1S::Bags_btn);
  bind("KitT1ES_btn", &L2Scene1S::KitT1ES_btn);
  bind("Kit1_btn", &L2Scene1S::Kit1_btn);
  bind("KitT2ES_btn", &L2Scene1S::KitT2ES_btn);
}

void L2Scene1S::Bags_btn() {
  Obj_1 = replaceDesign(Bag_template, "Bag_Container");
  Obj_1.setSprite(chooseDesign("Bags/").sprite());
  Panel_Sound();
  play("ShineParticlesP1");
  Obj_1.moveLocal({-1.47, 3.94}, 0.7, Ease::OutBounce);
  PanelTick.activate();
}

void L2Scene1S::KitT1ES_btn() {
  Obj_2 = replaceDesign(KitT1ES_template, "KitT1ES_Container");
  dressSet(Obj_2, chooseDesign("KitType1ES/"));
  Panel_Sound();
  Obj_2.scaleTo({1, 1}, 0.2, Ease::InBounce);
  wait2();
}

Sequence L2Scene1S::wait2() {
  const InTurn turn{"Star4ParticlesP2", 0.15, Ease::InBounce, {0.15}};
  co_await popUpInTurn(&Obj_2, PanelTick, turn);
}

void L2Scene1S::Kit1_btn() {
  Obj_3 = replaceDesign(Kit1_template, "Kit1_Container");
  dressSet(Obj_3, chooseDesign("Kit1/"));
  Panel_Sound();
  Obj_3.scaleTo({1, 1}, 0.2, Ease::OutBounce);
  wait3();
}

Sequence L2Scene1S::wait3() {
  const InTurn turn{"Shine3ParticlesP3", 0.2, Ease::OutBounce, {0.15, 0.1}};
  co_await popUpInTurn(&Obj_3, PanelTick, turn);
}

void L2Scene1S::KitT2ES_btn() {
  const Design design = chooseDesign("KitType2ES/");
  Obj_4 = replaceDesign(KitT2ES_template, "KitT2ES_Container");
  Obj_4.child(0).setSprite(design.sprite());
  Obj_4.child(1).setSprite(design.sprite("_Kit2"));
  Obj_4.child(2).setSprite(design.sprite("_Kit3"));
  Panel_Sound();
  for (const Object& kit : Obj_4.children()) kit.scaleTo({1.1, 1.1}, 0.15, Ease::OutBounce);
  wait4();
}

// The three powders drop into their places, one after another.
Sequence L2Scene1S::wait4() {
  static const std::array<Vec2, 3> kPlaces{
      {{-0.2005, 0.4667}, {0.9699, 0.3967}, {2.12, 0.4267378}}};
  co_await sparkle("Shine4ParticlesP4", 0.1, PanelTick);

  for (const Object& kit : Obj_4.children()) kit.scaleTo({1, 1}, 0.1, Ease::OutBounce);

  int index = 0;
  for (const Vec2 place : kPlaces) {
    co_await wait(0.08);
    Obj_4.child(index++).moveLocal(place, 0.1, Ease::OutBounce);
  }
}

}  // namespace tv
