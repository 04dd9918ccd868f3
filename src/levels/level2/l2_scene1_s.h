#pragma once

#include <array>

#include "interaction/dust_spots.h"
#include "interaction/pop_up.h"
#include "interaction/swipe_gesture.h"
#include "interaction/wipe_gesture.h"
#include "levels/level_controller.h"

namespace tv {

class Level2Drag1 : public TaskDrag {};
class L2PU1Drag : public TaskDrag {};
class L2PU3Drag : public TaskDrag {};
class L2PopUp4Drag : public TaskDrag {};
class L2PU5Drag : public TaskDrag {};
class L2PU6Drag : public TaskDrag {};
class L2PU7Drag : public TaskDrag {};
class L2PU7Drag2 : public TaskDrag {};

// Level 2, kit repair. Each task, in play order below, has a source file of its own.
class L2Scene1S : public LevelController {
 public:
  void configure(Fields& fields) override;
  void update() override;

  // What the tests start and look at, and the rows of the tasks' tables.
  // clear_drawer.cpp
  Sequence Drawer_Btn();
  Sequence TissueBBtn();
  DustSpots dust;

  // mend_bag.cpp
  struct ZipStep;
  Sequence Bag_Btn();
  Sequence offerGlue();
  Sequence DryGlue_Wait();

  // refill_palette.cpp, whose slots are numbered from 0: red, yellow, green, purple
  struct BrokenPan;
  struct GlitterBottle;
  Sequence RedKitOpen_btn();

  // press_shades.cpp
  Sequence bringOil();
  Sequence ShadesPresser_Wait();
  int c4 = 0;          // slots with oil
  std::size_t z6 = 0;  // the slot to press next

  // sew_puff.cpp
  Sequence Scissor2Cutting_Wait();
  Sequence Thread1_Wait();

  // replace_mirror.cpp
  Object BlushKitPu7;

  // mix_blush.cpp
  Sequence offerFoam();
  StrokeCounter helper1;  // mixing the paste

  // decorate_kits.cpp
  Object PanelTick;

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6, SubScene7;

 private:
  // clear_drawer.cpp
  void setUpDrawer(Fields& fields);
  Sequence opening() override;
  Sequence BrushBox_fun();
  Sequence L2Scene1Comp_fun();
  Object Drawer;
  int a = 0;  // kits in the box

  // mend_bag.cpp
  void setUpBag(Fields& fields);
  void pollZipSwipe();
  void followZipPull() const;
  Sequence pinchZip(const ZipStep* step);
  Sequence Glue_Wait();
  Sequence ZipOpen_fun();
  Sequence DustingC_Wait();
  Object zipPopUp, zipOpen;  // the zip with its breaks, and without them
  Object PopUp2;
  int z = 0;               // which break of the zip is next
  WipeGesture z1, z2, z3;  // gluing, drying and dusting
  bool check = false;      // the zip waits for a swipe

  // cap_foundation.cpp
  void setUpFoundation();
  Sequence On_SubScene3();
  Sequence Foundation_btn();
  Sequence LiquidCleaning_Wait();
  Sequence f1Btn();
  Sequence LiquidBtlKit_Wait();
  Sequence foundationComp_Wait();
  WipeGesture z4;  // wiping up the spill
  int count2 = 0;  // bottles put away

  // refill_palette.cpp
  void setUpPalette(Fields& fields);
  Sequence On_SubScene4();
  Sequence RedKitZoom_btn();
  Sequence throwPanAway(BrokenPan row);
  Sequence DustBrushES_Wait();
  void dustSlots(const Object& brush);
  Sequence DustBrushOut_Wait();
  Sequence bringGlitter(std::size_t slot);
  Sequence pourGlitter(std::size_t slot);
  Object RedKitOpen, EyeShadesDust;
  int c2 = 0;  // pans in the bin
  int c3 = 0;  // slots brushed clean
  Tally binnedPans{c2, 4, [this] { DustBrushES_Wait(); }};
  Tally brushedSlots{c3, 4, [this] { DustBrushOut_Wait(); }};
  float y1 = 0;                     // the brushing's share of the fill bar
  std::array<bool, 4> DustCheck{};  // which slots are clean

  // press_shades.cpp
  void setUpShades();
  Sequence dripOil(std::size_t slot);
  void offerOil() const;
  Sequence OilBtlOut_Wait();
  void mixSlots(const Object& stick);
  void offerPresser() const;
  Sequence pressShade(std::size_t slot);
  Sequence closePalette();
  Sequence PopUp5_fun();
  std::array<bool, 4> oiled{};     // which slots have had their drop
  std::array<bool, 4> MixCheck{};  // which slots are stirred
  int count4 = 0;                  // slots stirred
  Tally stirred{count4, 4, [this] { ShadesPresser_Wait(); }};
  float x1 = 0;  // the stirring's share of the fill bar
  int a17 = 0;   // shades in the drawer

  // sew_puff.cpp
  void setUpPuffSewing();
  void pollStripSwipe();
  Sequence On_SubScene5();
  Sequence FacePowderCap();
  Sequence DamagePuff();
  Sequence ScissorCutting_Wait();
  Sequence strip1_fun();
  Sequence Strip2Cutting_Wait();
  Sequence Thread2_Wait();
  bool check1 = false;  // the strip waits for a swipe

  // finish_puff.cpp
  void setUpPuffFinishing();
  Sequence offerPuffTop();
  Sequence PuffUperPart_Wait();
  Sequence PuffStripComp_Wait();
  Sequence FinalPuff_Wait();
  Sequence FPFinalCap_Wait();
  Sequence PopUp6();
  int count3 = 0;  // face powders put away

  // sieve_powder.cpp
  void setUpPowder(Fields& fields);
  Sequence On_SubScene6();
  Sequence FPKit1Cap_fun();
  Sequence KitCrushedP_fun();
  Sequence CPMixture_Wait();
  Sequence PowderPresse_Wait();
  Sequence MixPBack_Wait();
  Sequence FinalPowderFP_Wait();
  Sequence SprayPU6_Wait();
  Sequence FPPanel_Wait();
  Sequence PopUp7_fun();
  Object KitFinaEmpty;
  int b1 = 0;  // powder kits put away

  // replace_mirror.cpp
  void setUpMirror(Fields& fields);
  Sequence On_SubScene7();
  Sequence BlushOnPu7_fun();
  Sequence MirrorBP_fun();
  Sequence MirrorBack_fun();
  Sequence GlueMirror_Wait();
  Sequence FinalMirror_Wait();
  Object GlueDM;  // the mask over the glue that is still to come

  // mix_blush.cpp
  void setUpBlush(Fields& fields);
  void setUpStirring(const Object& obj);
  Sequence Sray1_Wait();
  Sequence Sray2_Wait();
  void armStirring(StrokeCounter& pass);
  Sequence PresserPU7();
  Sequence PresserBlush_Wait();
  Sequence PU7Kits_fun();
  Sequence Panels_Wait();
  int z5 = 0;             // which squirt of foam is next
  StrokeCounter helper2;  // smoothing the paste
  Object MainPanel;

  // decorate_kits.cpp
  void setUpDecorating(Fields& fields);
  void Bags_btn();
  void KitT1ES_btn();
  void Kit1_btn();
  void KitT2ES_btn();
  Sequence wait2();
  Sequence wait3();
  Sequence wait4();
  Object Bag_template, KitT1ES_template, Kit1_template, KitT2ES_template;
  Object Obj_1, Obj_2, Obj_3, Obj_4;  // the latest copy of each of those

  SwipeGesture swipe;  // on the zip, and on the strip
};

void addLevel2Components(ComponentRegistry& registry);

}  // namespace tv
