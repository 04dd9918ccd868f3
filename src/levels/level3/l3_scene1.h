#pragma once

#include <array>
#include <vector>

#include "interaction/dust_spots.h"
#include "interaction/flip_loop.h"
#include "interaction/pop_up.h"
#include "interaction/wipe_gesture.h"
#include "levels/depth_masks.h"
#include "levels/level_controller.h"

namespace tv {

struct Ingredient;

class L3Scene1Drag : public TaskDrag {};
class L3SubScene1_Drag : public TaskDrag {};
class L3SubScene2Drag : public TaskDrag {};
class L3SubScene3_Drag : public TaskDrag {};
class L3SubScene4_Drag : public TaskDrag {};
class L3SubScene5_Drag : public TaskDrag {};
class L3SubScene6_Drag : public TaskDrag {};
class L3SubScene6_Drag2 : public TaskDrag {};

// A dryer that melts the stump a little each time that it comes to touch something tagged "DryL2".
// The level's own dryer does not carry it: it could then be dragged before its turn.
class L3PU2DryerCollider : public DragComponent {
 public:
  void update() override;

 private:
  void released() override;

  std::vector<Object> touching_;
};

// Level 3, lip products. Each task, in play order below, has a source file of its own.
class L3Scene1 : public LevelController, public DepthMasks {
 public:
  void configure(Fields& fields) override;
  void update() override;

  // What the tests start and look at, and the rows of the tasks' tables.
  // clear_table.cpp
  Sequence DustClean_fun();

  // pack_white_box.cpp
  int count5 = 0;  // glosses packed

  // cut_card.cpp
  Sequence Popup1_fun();
  Sequence ScaleHT_Wait();

  // mend_lipstick.cpp
  Sequence Switch_Wait();
  Sequence LSInner_Wait();
  StrokeCounter helper1;  // the towel
  Object PopUp3;

  // cook_lipstick.cpp
  struct Dish;
  Sequence StoveButtonUp1_btn();
  StrokeCounter helper3;  // stirring until it melts

  // mix_gloss.cpp
  struct Bottle;
  Sequence ESKitPU4_Wait();
  Sequence KnifePU4_Wait();
  StrokeCounter helper5;  // stirring the gloss

  // bake_wax.cpp
  Sequence PopUp5_fun();
  Sequence CleaningBrush_PU5();

  // set_flower.cpp
  Sequence bringFlower();

  // wash_mascara.cpp
  Sequence PopUp6_fun();
  Sequence Mascara1_Wait();

  // refill_mascara.cpp
  struct Trial;

  // decorate.cpp
  using DesignPlaces = std::array<std::vector<Vec2>, 4>;  // of a copy and its parts, by design
  Object MainPanel;

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6;

 private:
  // clear_table.cpp
  void setUpClearing();
  void pollGates();
  Sequence opening() override;
  int count1 = 0;  // things in the bin
  // The table's check sees the bin full a tick after the last thing lands.
  Tally binned{count1, 4, [this] { DustClean_fun(); }, Seen::AtNextCheck};
  DustSpots dust;

  // pack_white_box.cpp
  void setUpPacking();
  Sequence On_SubScene4();
  Sequence On_SubScene5();
  Sequence On_SubScene6();
  int count7 = 0;  // creams and lipsticks packed
  int count9 = 0;  // mascaras packed

  // cut_card.cpp
  void setUpCard(Fields& fields);
  Sequence Scale_Wait();
  Sequence Pencil_Wait();
  Sequence LIPU1_Wait();
  void offerPencil();
  Sequence L1Vertical_Wait();
  Sequence L2Vertical_Wait();
  void offerScissors();
  Sequence Scissor1_Wait();
  Sequence Scissor2_Wait();
  Object P1;                     // the sheet of card
  float y0 = 0, y1 = 0, y2 = 0;  // how far the long line and the two marks are drawn
  std::size_t z1 = 0;            // which mark the pencil draws next
  std::size_t z2 = 0;            // which cut the scissors make next

  // build_kit_box.cpp
  void setUpKitBox(Fields& fields);
  static void offerCutCard();
  Sequence Rac_fun();
  Sequence RackComp_fun();
  Sequence BoxBtn_fun();
  Sequence BoxKitComp_Wait();
  Sequence PopUp2_fun();
  Object BoxLeft, BoxRight;  // the halves of the torn box
  int count3 = 0;            // pieces of the rack fitted
  int count4 = 0;            // racks in the box

  // mend_lipstick.cpp
  void setUpLipstickRepair(Fields& fields);
  Sequence On_SubScene2();
  Sequence PopUp2_Btn();
  Sequence LScap_btn();
  Sequence LipstickFront_btn();
  Sequence lipstick_up();
  void meltStump(const Object& dryer);
  Sequence Dryer_Wait();
  Sequence LSMeltClean_Wait();
  Sequence InnerLS_up();
  FlipLoop UppercapFlip_fun, LSCompFlip_fun;
  WipeGesture stumpMelt;

  // refill_lipstick.cpp
  void setUpRefilling(Fields& fields);
  Sequence BlueLSCap();
  Sequence CleaningBrush_PU3();
  Sequence bringCaseBack();
  Sequence BowlFinalMix_Wait();
  Sequence LSDesign_Wait();
  Sequence PinkLSFront_btn();
  Sequence InnerLSPU3_up();
  void resetMarker(float x = -0.07F) const { Bar2DM.moveLocalX(x, 0); }
  template <class DragClass>
  void armStrokes(StrokeCounter& counter, float markerX = -0.07F) const {
    resetMarker(markerX);
    counter.armed = true;
    makeDraggable<DragClass>(counter.tool);
  }
  Object LSEmptyPU3, PinkLSPU3;
  StrokeCounter helper2;       // brushing the case
  StrokeCounter helper9;       // engraving
  FlipLoop LSPU3CompFlip_fun;  // the case seems to turn as the lipstick twists

  // cook_lipstick.cpp
  void setUpCooking(Fields& fields);
  Sequence bringStove();
  Sequence Dish_Wait(Dish row);
  Sequence CreamBtl_Wait();
  Sequence putStickAway(Object stick, FlipLoop* sway, double thenWait);
  Sequence Mixing_fun();
  Sequence ColorBtl_Wait();
  Sequence Mixture2_fun();
  StrokeCounter helper4;         // stirring the colour in
  FlipLoop Mixture1PU3Flip_fun;  // the melt sloshes while its stick is held
  FlipLoop Mixture2PU3Flip_fun;  // the colour sloshes while its stick is held

  // mix_gloss.cpp
  void setUpGlossMixing(Fields& fields);
  Sequence PopUp4_fun();
  Sequence Gloss_btn();
  Sequence bringIngredient(const Ingredient* ingredient);
  Sequence Bottle_Wait(Bottle row);
  Sequence MixturePU4_fun();
  WipeGesture pinkPowder;       // scraped out of its kit by the knife; it fills the bar
  FlipLoop MixturePU4Flip_fun;  // the gloss sloshes while its stick is held

  // bottle_gloss.cpp
  void setUpGlossBottling(Fields& fields);
  Sequence bringGlossBottle();
  Sequence FinalBowl_Wait();
  Sequence GlossFinal_Wait();
  Sequence GlossFinalCap_Btn();
  Sequence WhiteBox2_fun();
  Object FLipGlossBack;
  int count6 = 0;  // glosses on the shelf

  // bake_wax.cpp
  void setUpBaking(Fields& fields);
  Sequence LSPU5Cap_Btn();
  Sequence Spoon_Wait();
  Sequence BowlSpoon_Wait();
  Sequence BowlOven_Wait();
  Sequence OvenDoor_Btn();
  Sequence ButtonFront1_Btn();
  Sequence ButtonFront2_Btn();
  Sequence OvenDoorOpen_btn();
  static constexpr Vec2 kFlowerCaseRest{0.09, -0.96};
  Object LSPU5;           // the lipstick's case
  Object BowlBLiq2React;  // the bowl's outline in the oven
  StrokeCounter helper6;  // brushing the case
  bool SR1Check = false;  // the spoon is wanted at the pot
  bool SR2Check = false;  // the spoon is wanted at the bowl

  // set_flower.cpp
  void setUpFlowerSetting();
  Sequence FlowerPicker_Wait();
  Sequence LSFlower_Wait();
  Sequence BowlLSLiq_Wait();
  Sequence CapOpen_Btn();
  Sequence LipstickFront_Btn();
  Sequence InnerLSPU5_up();
  Sequence WhiteBox3_fun();
  FlipLoop LSPU5CompFlip_fun;
  int count8 = 0;  // creams and lipsticks on the table

  // wash_mascara.cpp
  void setUpMascaraWash(Fields& fields);
  Sequence WaterJug_Wait();
  Sequence WetMascara_fun();
  Sequence TowlPU6_fun();
  static constexpr Vec2 kMascaraRest{0.11, -0.58};
  Object MascaraPU6;
  StrokeCounter helper7;  // rocking the bowl
  StrokeCounter helper8;  // the towel

  // refill_mascara.cpp
  void setUpMascaraRefill();
  static void offerMascaraCap(const char* cap);
  Sequence MascaraCap_fun();
  Sequence bringPaper(Trial trial);
  Sequence drawLine(Trial trial);
  Sequence clearPaper(Trial trial);
  Sequence MascaraLine1_Wait();
  Sequence BottlePU6_Wait();
  Sequence CapMascara_btn();
  Sequence MascaraLine2_Wait();
  float y3 = 0, y4 = 0;  // how far the first and the second lashes are drawn
  int count10 = 0;       // mascaras on the shelf

  // decorate.cpp
  void setUpDecorating(Fields& fields);
  Sequence Panels_fun();
  void Glosses_btn();
  void BlushOn_btn();
  void Mascara_btn();
  void BoxL3_btn();
  Sequence wait1();
  Sequence wait2();
  Sequence wait3();
  Sequence wait4();
  Object LipGloss_template, BlushOn_template, Mascara_template, BoxL3_template;
  Object PanelTick;
  Object Obj_1, Obj_2, Obj_3, Obj_4;  // the newest copy of each of those
  DesignPlaces glossPlaces, boxPlaces;

  static constexpr int kDimOrder = 13;
};

void addLevel3Components(ComponentRegistry& registry);

}  // namespace tv
