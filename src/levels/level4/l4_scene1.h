#pragma once

#include "interaction/dust_spots.h"
#include "interaction/flip_loop.h"
#include "interaction/pop_up.h"
#include "interaction/wipe_gesture.h"
#include "levels/depth_masks.h"
#include "levels/level_controller.h"

namespace tv {

class L4Scene1_Drag : public TaskDrag {};
class L4SubScene1_Drag : public TaskDrag {};
class L4SubScene3_Drag : public TaskDrag {};
class L4SubScene4_Drag : public TaskDrag {};
class L4SubScene5_Drag : public TaskDrag {};
class L4SubScene6_Drag : public TaskDrag {};

// Level 4, perfume. Each task, in play order below, has a source file of its own.
class L4Scene1 : public LevelController, public DepthMasks {
 public:
  void configure(Fields& fields) override;
  void update() override;

  // What the tests start and look at, and the rows of the tasks' tables.
  // mix_perfume.cpp
  Sequence OrangeBtl_Wait();
  Sequence Dropper_Wait();
  StrokeCounter stirring;

  // bin_leftovers.cpp
  static void armLeftovers();

  // fill_reed_vase.cpp
  Sequence PlierOpen_Wait();
  Sequence VaseStick3_Btn();
  Object Ribbon_Panel, RibbonTick;

  // make_band.cpp
  Sequence Strip_btn();
  Sequence Scissor2US_Wait();

  // make_trimmings.cpp
  Sequence GoldOval_Wait();
  Sequence GoldOvalBar2_Wait();

  // pick_flowers.cpp
  Sequence Sun_Wait();
  int count6 = 0;  // flowers in the basket

  // steep_flowers.cpp
  Sequence Perfume6Comp_Btn();
  Object MainPanel;

  // decorate.cpp
  Object PanelTick;

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6;

 private:
  // tidy_table.cpp
  void setUpTidying();
  Sequence opening() override;
  void pollTidying();
  Sequence ArrangePerfume_fun();
  DustSpots dust;
  int count1 = 0;  // things put in their places
  // The table's check sees all eleven in place in the tick of the last.
  Tally arranged{count1, 11, [this] { Perfume4PU_fun(); }, Seen::AtNextCheck};

  // mend_bottles.cpp
  void setUpMending(Fields& fields);
  Sequence Perfume4PU_fun();
  Sequence PopUp1_Btn();
  Sequence GlueBtlPU1_Wait();
  Sequence PCap1_Wait();
  Sequence PerfumeBtl2_Btn();
  Sequence FinalRibbon2_Wait();
  Object Perfume1Btl;

  // mix_perfume.cpp
  void setUpMixing(Fields& fields);
  void setUpStirring(const Object& stick);
  Sequence On_SubScene3();
  Sequence Perfume6PU_fun();
  Sequence WaterJar_Wait();
  FlipLoop mixtureFlip;

  // bottle_perfume.cpp
  void setUpBottling(Fields& fields);
  Sequence Perfume3_Wait();
  Sequence AddWater_Wait();
  Sequence Bowl2_Wait();
  Sequence swapFunnelForCap(Hint funnelHint, float upTo, std::string cap, Hint capHint);
  Sequence AddWater_btn();
  Sequence Cap1PU3_Wait();
  Sequence Clock__Wait();  // NOLINT(bugprone-reserved-identifier)
  Sequence Perfume3Cap_Btn();
  Sequence waterJug_Wait();
  Sequence AddWater2_btn();
  Sequence FinalPerfume3_Wait();
  Object Perfume3;  // the bottle in the pop-up

  // bin_leftovers.cpp
  void setUpLeftovers();
  Sequence PopUp4_fun();
  int count7 = 0;  // leftovers in the bin

  // fill_reed_vase.cpp
  void setUpReedVase(Fields& fields);
  Sequence On_SubScene4();
  Sequence Perfume7PU_fun();
  Sequence VaseCap1Btn_fun();
  Sequence Knife_Wait();
  Sequence VaseStick_Btn();
  Sequence RibbonPanel_fun();
  void Ribbon_btn();
  Sequence wait4();
  void RibbonTick_Btn();
  Sequence Wait_RibbonTick();
  Object Ribbon_prefab;
  Object Obj_4;    // the newest ribbon
  int x = 0;       // dry sticks in the vase
  int x1 = 0;      // new sticks in the vase
  bool p = false;  // the ribbon's tick has been shown

  // make_band.cpp
  void setUpBand();
  Sequence On_SubScene5();
  Sequence PopUp5();
  Sequence Scissor1LS_Wait();
  Sequence PinkStrip3_Wait();
  WipeGesture threadWrap{.sprites = {"PinkStrip3"}, .alphaStep = 0.003F, .progressStep = 0.00299F};
  int count2 = 0;  // caps on the band

  // make_trimmings.cpp
  void setUpTrimmings();
  Sequence GoldOvalComp_Wait();
  void windWool(const Object& wool);
  Sequence wool_Wait();
  Sequence PinkThread2_Wait();
  Sequence Scissor3_Wait();
  Sequence PopUp6_Fun();
  WipeGesture woolRub{.sprites = {"pink-wool"}, .alphaStep = 0.006F};
  int count3 = 0;  // upright sticks in the frame
  int count4 = 0;  // level sticks in the frame
  int count5 = 0;  // trimmings on the bottle

  // pick_flowers.cpp
  void setUpFlowerPicking();
  Sequence On_SubScene6();
  Sequence PopUp6();
  Sequence VaseCap_Btn();
  Sequence MovVasePU6_Wait();
  Sequence Vase2In_Wait();
  Sequence FlowersCollected_Wait();

  // steep_flowers.cpp
  void setUpFlowerPerfume(Fields& fields);
  void armBasket();
  Sequence Basket_Wait();
  Sequence BtlPU6_Btn();
  Sequence BtlPU6_Wait();
  Sequence AlmondBtl_Btn();
  Sequence AlmondBtl_Wait();
  Sequence PerfumeJar_Wait();
  Sequence FinalCapPU6_Wait();
  Object JarBack6;

  // decorate.cpp
  void setUpDecorating(Fields& fields);
  void Necklace_btn();
  static Object pickBottle(const char* folder, const Object& prefab, const char* container);
  void Perfume5_btn();
  void Perfume8_btn();
  void Perfume9_btn();
  Sequence wait1();
  Sequence wait2();
  Sequence wait3();
  Object Perfume5_prefab, Perfume8_prefab, Perfume9_prefab;
  Object Obj_1, Obj_2, Obj_3;  // the newest copy of each
  std::vector<Vec2> Necklace_Pos;
};

void addLevel4Components(ComponentRegistry& registry);

}  // namespace tv
