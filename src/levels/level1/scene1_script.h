#pragma once

#include <array>

#include "interaction/dust_spots.h"
#include "interaction/pop_up.h"
#include "interaction/swipe_gesture.h"
#include "interaction/wipe_gesture.h"
#include "levels/level_controller.h"

namespace tv {

class Scene1DragS : public TaskDrag {};
class L1PU1Drag : public TaskDrag {};
class S1BrushDrag : public TaskDrag {};
class S1Panel3Drag : public TaskDrag {};
class L1PU4Drag : public TaskDrag {};
class L1PU5Drag : public TaskDrag {};
class L1PU5Drag2 : public TaskDrag {};
class L1PopUp6Drag : public TaskDrag {};
class L1PU7TowelDrag : public TaskDrag {};
class L1PU8Drag : public TaskDrag {};
class L1PU9CleanDrag : public TaskDrag {};
class L1PU9CleanDrag2 : public TaskDrag {};

// Never follows the finger. Letting go of it straightens the brushes in the jar.
class SwipeUpDS1 : public DragComponent {
 public:
  void onPress() override {}
  void onDrag() override {}

 private:
  void released() override;
};

// A bare drag that fits the dryer's collider to its body when it is pressed.
class S1DryerCdrag : public DragComponent {
 private:
  void pressed() override;
};

// Level 1, the brush kit. Each task, in play order below, has a source file of its own.
class Scene1Script : public LevelController {
 public:
  void configure(Fields& fields) override;
  void update() override;

  // What the tests start and look at, and the rows of the tasks' tables.
  // tidy_table.cpp
  Sequence BrushBox_Wait();

  // soak_brushes.cpp
  Sequence BtlVin_Wait();
  Sequence Jug1_Wait();

  // swish_brushes.cpp
  Sequence DirtBrushesCleaning();

  // rinse_brushes.cpp
  Sequence TapBtn_fun();
  Object Panel1;  // the soaking pop-up, with its tools
  Object p3;      // the towel pop-up

  // dry_brushes.cpp
  Sequence DryerOut_fun();
  Sequence layBrushOnTowel(std::size_t index);
  float x10 = 0;  // how much of the drying is done

  // glue_brushes.cpp
  struct BrokenBrush;

  // wash_brush_sponges.cpp
  Sequence B2SpongeOut_Wait();
  struct BrushWash;
  Sequence Sponge1_Wait();

  // wash_blenders.cpp
  struct Blender;
  Sequence SpongeBrushBOut_Fun();

  // towel_blenders.cpp
  Sequence TowelBtn();
  Sequence bringTowel();
  Sequence AfterTowelSwipe_fun();

  // repair_holders.cpp
  Sequence BH2Complete_Wait();
  struct SpongeHolder;
  Sequence BrushHBtnPu8();

  // clear_table.cpp
  Sequence LiquidBtlClean();

  // decorate.cpp
  Sequence Panels_fun();
  Object MainPanel, PanelTick;

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6, SubScene7, SubScene8;

 private:
  // tidy_table.cpp
  void setUpTidying();
  Sequence opening() override;
  void BrushHfun();
  Sequence brushHT2_Wait();
  Sequence Box2_Wait();
  void Box1();
  Sequence BrushesBox();
  int a = 0;   // holders and boxes on the shelf
  int a1 = 0;  // brushes in the basket
  Tally shelf{a, 4, [this] { BrushBox_Wait(); }};

  // soak_brushes.cpp
  void setUpSoaking();
  Sequence Bottle1_Wait();
  Sequence Drop0Btn();
  Sequence VinegarBtltn();
  Sequence dipBrush(std::size_t index);
  int b = 0;  // dirty brushes in the jar
  Tally soaking{b, 4, [this] { DirtBrushesCleaning(); }};

  // swish_brushes.cpp
  void setUpSwishing(Fields& fields);
  StrokeCounter swish;

  // rinse_brushes.cpp
  void setUpRinsing(Fields& fields);
  Sequence PopUp2_fun();
  Sequence JarP2_btn();
  Object JarFP2;      // the jar at the sink
  Object DepthMask1;  // keeps that jar inside the panel's frame
  Object DepthMask2;  // the same for the brushes on their way into the sink

  // dry_brushes.cpp
  struct TowelBrush {
    Object onBar;
    Object onTowel;
    WipeGesture drops;
    bool dry = false;
  };
  void setUpDrying(Fields& fields);
  Sequence bringWetBrushes();
  Sequence Dryer_Fun();
  void blowDry(const Object& dryer);
  void dryBrush(TowelBrush& brush);
  std::array<TowelBrush, 4> towelBrushes;
  int b1 = 0;  // brushes on the towel
  Tally dried{b1, 4, [this] { Dryer_Fun(); }};
  int b2 = 0;  // brushes dried; 5 once the dryer is leaving

  // glue_brushes.cpp
  void setUpGluing(Fields& fields);
  Sequence On_SubScene4();
  Sequence BrokenB1_fun();
  Sequence offerGlue(const BrokenBrush* brush);
  Sequence squeezeGlue(const BrokenBrush* brush);
  Sequence BrokenBrush2_Wait();
  Sequence BrokenBrushComp_Wait();
  Object Panel4;
  float y = 0, y1 = 0;  // the y scale of each brush's glue line

  // wash_brush_sponges.cpp
  void setUpBrushSponges();
  DragRule soapRule(const BrushWash* wash);
  DragRule brushScrubRule(const BrushWash* wash);
  DragRule brushDryingRule(const BrushWash* wash);
  Sequence offerBrushSponge();
  Sequence offerSoap(const BrushWash* wash);
  Sequence squirtSoap(const BrushWash* wash, int turn, Vec2 from);
  Sequence firstSquirt(const BrushWash* wash);
  Sequence secondSquirt(const BrushWash* wash);
  Sequence placeOnSponge(const BrushWash* wash);
  Sequence holdUnderTap(const BrushWash* wash);
  Sequence rinseMendedBrush(const BrushWash* wash);
  Sequence takeAwayDryBrush(const BrushWash* wash);
  Sequence B1SpongeOut_Wait();
  int a4 = 0, a5 = 0;  // 1 once that brush's bottle has squirted
  WipeGesture x1, x2;  // the first brush's soap and water drops
  WipeGesture x3, x4;  // the second brush's

  // box_sponges.cpp
  void setUpSpongeBoxing();
  Sequence On_SubScene6();
  int b3 = 0;  // sponges in the basket

  // wash_blenders.cpp
  void setUpBlenderWash();
  void addScrubRule(const Blender& blender, WipeGesture& scrub,
                    Sequence (Scene1Script::*whenClean)());
  Sequence Blender1_Wait();
  Sequence TapBtnBlender1_fun();
  Sequence TapBtnBlender2_fun();
  Sequence runWaterFor(const Blender* blender);
  Sequence Blender2_Wait();
  Sequence BlenderTowel_Wait();
  WipeGesture x5, x6;  // the scrubbing of the first and the second blender

  // towel_blenders.cpp
  void setUpBlenderTowel(Fields& fields);
  Sequence Pu7Blend1_Wait();
  Sequence Pu7Blend2_Wait();
  Sequence settleOnTowel(Object blender, Vec2 top, Vec2 rest);
  Sequence TowelMovHint_Wait();
  void pollTowelSwipe();
  void rubTowel(const Object& handle);
  void restTowel();
  Sequence TowelOpen_Wait();
  Object SpongeBarPu7;                  // the tray
  Object Pu7Blender1, Pu7Blender2;      // on the tray
  Object Blender1Towel, Blender2Towel;  // on the open towel
  Object cloth1;                        // the folded towel
  int b4 = 0;                           // blenders that have settled on the towel
  Tally blendersSettled{b4, 2, [this] { TowelMovHint_Wait(); }};
  bool SwipeCheck = false;  // the towel waits to be swiped shut
  SwipeGesture towelSwipe;
  float x7 = 0;  // how much of the rubbing is done

  // repair_holders.cpp
  void setUpHolders(Fields& fields);
  Sequence On_SubScene8();
  Sequence offerHolderSponge(const SpongeHolder* holder);
  Sequence dropOldPieces(const SpongeHolder* holder);
  Sequence BH1Complete_Wait();
  Object brokenSpongeHold1, brokenSpongeHold2;
  WipeGesture x8, x9;  // the dirt on each holder
  int b5 = 0, b6 = 0;  // new pieces fitted to each

  // clear_table.cpp
  void setUpClearing();
  Sequence OnCleaning();
  Sequence DustBinOut();
  Sequence LiqBubble_Wait();
  int b7 = 0;  // scraps in the bin
  int b8 = 0;  // tools put back
  int a6 = 0;  // the foam spot that the bottle goes to next

  // wipe_table.cpp
  void setUpWiping();
  DustSpots dust;

  // decorate.cpp
  void setUpDecorating(Fields& fields);
  void BrushH_btn();
  Sequence wait1();
  void BoxHolder_btn();
  Sequence wait2();
  void BH1Blender_btn();
  Sequence wait3();
  void BH2Blender_btn();
  Sequence wait4();
  Object BrushH_prefab, BoxHolder_prefab, BH1Blender_Prefab, BH2Blender_Prefab;
  Object Obj_1, Obj_2, Obj_3, Obj_4;  // the newest copy of each of those
  std::vector<Vec2> BoxFront_Pos, BH2BlenderFront_Pos, BH2Blender_Pos;  // one for each design
};

void addLevel1Components(ComponentRegistry& registry);

}  // namespace tv
