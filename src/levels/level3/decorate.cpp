// The level is done, and the child picks designs for the glosses, the blush, the mascaras and the
// kit box.

#include "levels/item_picker.h"
#include "levels/level3/l3_scene1.h"

namespace tv {
namespace {

// Gives a copy the design's drawing, and each of its parts the drawing of its suffix.
void dress(const Object& copy, const Design& design, std::initializer_list<const char*> suffixes) {
  copy.setSprite(design.sprite());
  // Suffixes match children by position: the first dresses child 0, the next child 1. A list must
  // follow the template's child order, and a child beyond its end is left as it came.
  int part = 0;
  for (const char* suffix : suffixes) copy.child(part++).setSprite(design.sprite(suffix));
}

// Puts the copy at the design's place in places[0], and children 0 to 2 at theirs in places[1] to
// places[3]; for the glosses, child 1 is placed from GlossT3_Pos. The copy must have three
// children, so this does not suit the blush or the mascaras.
void arrange(const Object& copy, const Design& design, const L3Scene1::DesignPlaces& places) {
  copy.setLocalPosition(design.placeIn(places[0]));
  for (int part = 0; part < 3; ++part) {
    copy.child(part).setLocalPosition(design.placeIn(places[part + 1]));
  }
}

}  // namespace

void L3Scene1::setUpDecorating(Fields& fields) {
  MainPanel = fields.object("MainPanel");
  PanelTick = fields.object("PanelTick");
  LipGloss_template = fields.object("LipGloss_template");
  BlushOn_template = fields.object("BlushOn_template");
  Mascara_template = fields.object("Mascara_template");
  BoxL3_template = fields.object("BoxL3_template");
  glossPlaces = {fields.vec2s("GlossT1_Pos"), fields.vec2s("GlossT2_Pos"),
                 fields.vec2s("GlossT3_Pos"), fields.vec2s("GlossT4_Pos")};
  // The copy's own list comes first, then those of children 0, 1 and 2, in the order of the
  // suffixes in BoxL3_btn.
  boxPlaces = {fields.vec2s("BoxL3_Pos"), fields.vec2s("BoxB_Pos"), fields.vec2s("BoxFPos"),
               fields.vec2s("BoxL_Pos")};

  bind("Glosses_btn", &L3Scene1::Glosses_btn);
  bind("BlushOn_btn", &L3Scene1::BlushOn_btn);
  bind("Mascara_btn", &L3Scene1::Mascara_btn);
  bind("BoxL3_btn", &L3Scene1::BoxL3_btn);
}

Sequence L3Scene1::Panels_fun() {
  // Stored before the first wait, so it does not depend on the animation below running to its end.
  preferences().setInt("Level4", 1);
  co_await wait(0.12);

  find("BarPU6Macara").moveLocal({8.41, -3.22}, 0.55, Ease::Linear);
  co_await wait(0.68);

  MainPanel.activate();
}

void L3Scene1::Glosses_btn() {
  const Design design = chooseDesign("Glosses/");
  Obj_1 = replaceDesign(LipGloss_template, "Gloss_Container");
  dress(Obj_1, design, {"_T2", "_T3", "_T4"});
  Panel_Sound();
  arrange(Obj_1, design, glossPlaces);

  Obj_1.scaleTo({1, 1}, 0.2, Ease::InBounce);
  // The glosses are shrunk to nothing in the same call that made the copy, and wait1 then brings
  // them up.
  for (const Object& gloss : Obj_1.children()) gloss.setScale({0, 0});
  wait1();
}

// The other three glosses pop up, one after another.
Sequence L3Scene1::wait1() {
  // The list has one entry fewer than there are parts to show: two here for three glosses, one in
  // wait3 for two mascaras.
  const InTurn turn{"ShineParticlesP1", 0.15, Ease::InBounce, {0.15, 0.15}};
  co_await popUpInTurn(&Obj_1, PanelTick, turn);
}

void L3Scene1::BlushOn_btn() {
  const Design design = chooseDesign("BlushOn/");
  Obj_2 = replaceDesign(BlushOn_template, "BlushOn_Container");
  dress(Obj_2, design, {"_T1"});
  Panel_Sound();

  Obj_2.scaleTo({1.15, 1.15}, 0.6, Ease::OutBounce);
  Obj_2.child(0).scaleTo({1.15, 1.15}, 0.6, Ease::OutBounce);
  // Rises above the resting height; wait2 uses the same x, which keeps the drop straight.
  Obj_2.moveLocal({2.62961, 0.22}, 0.4, Ease::Linear);
  wait2();
}

// The compact has jumped up, and drops back to its place.
Sequence L3Scene1::wait2() {
  co_await sparkle("Star4ParticlesP2", 0.4, PanelTick);

  // Obj_2 is read again after the wait, so a design picked meanwhile is the one that drops.
  Obj_2.moveLocal({2.62961, -1.3377}, 0.25, Ease::OutBounce);
  co_await wait(0.2);

  Obj_2.scaleTo({1, 1}, 0.3, Ease::OutBounce);
  Obj_2.child(0).scaleTo({1, 1}, 0.3, Ease::OutBounce);
}

void L3Scene1::Mascara_btn() {
  const Design design = chooseDesign("Mascaras/");
  Obj_3 = replaceDesign(Mascara_template, "Mascara_Container");
  dress(Obj_3, design, {"_T2", "_T3"});
  Panel_Sound();

  Obj_3.scaleTo({1, 1}, 0.2, Ease::OutBounce);
  for (const Object& mascara : Obj_3.children()) mascara.setScale({0, 0});
  wait3();
}

// The other two mascaras pop up.
Sequence L3Scene1::wait3() {
  const InTurn turn{"Shine3ParticlesP3", 0.15, Ease::OutBounce, {0.15}};
  co_await popUpInTurn(&Obj_3, PanelTick, turn);
}

void L3Scene1::BoxL3_btn() {
  const Design design = chooseDesign("BoxL3/");
  Obj_4 = replaceDesign(BoxL3_template, "BoxL3_Container");
  dress(Obj_4, design, {"_B1", "_front", "_L1"});
  Panel_Sound();
  arrange(Obj_4, design, boxPlaces);

  Obj_4.scaleTo({1.1, 1.1}, 0.6, Ease::OutBounce);
  // Child 1, the front, keeps its size while the box jumps; the other two stay at nothing until
  // wait4.
  Obj_4.child(0).setScale({0, 0});
  Obj_4.child(2).setScale({0, 0});
  wait4();
}

// The box settles, and its badge and clasp pop up.
Sequence L3Scene1::wait4() {
  co_await sparkle("Shine4ParticlesP4", 0.3, PanelTick);

  Obj_4.child(1).setScale({1, 1});
  // The two hidden parts grow from 0 while the box shrinks from 1.1, so they reach full size
  // together.
  for (const Object& part : {Obj_4.child(0), Obj_4.child(2), Obj_4}) {
    part.scaleTo({1, 1}, 0.3, Ease::OutBounce);
  }
}

}  // namespace tv
