#pragma once

#include "interaction/dust_spots.h"
#include "interaction/flip_loop.h"
#include "interaction/pop_up.h"
#include "interaction/stroke_counter.h"
#include "interaction/wipe_gesture.h"
#include "levels/level_controller.h"

namespace tv {

class L4Scene1_Drag : public TaskDrag {};
class L4SubScene1_Drag : public TaskDrag {};
class L4SubScene3_Drag : public TaskDrag {};
class L4SubScene4_Drag : public TaskDrag {};
class L4SubScene5_Drag : public TaskDrag {};
class L4SubScene6_Drag : public TaskDrag {};

// Level 4, perfume. Each task, in play order below, has a source file of its own.
class L4Scene1 : public LevelController {
 public:
  void configure(Fields& fields) override;
  void update() override;

  // Tidying the table.
  void setUpTidying();
  Sequence opening() override;
  void pollTidying();
  Sequence ArrangePerfume_fun();
  DustSpots dust;
  bool DustCheck = false;  // the wiping has ended
  int count1 = 0;          // things put in their places
  bool P_Check = false;    // all of them are

  // Mending two bottles.
  void setUpMending(Fields& fields);
  Sequence Perfume4PU_fun();
  Sequence PopUp1_Btn();
  Sequence GlueBtlPU1_Wait();
  Sequence PCap1_Wait();
  Sequence PerfumeBtl2_Btn();
  Sequence FinalRibbon2_Wait();
  Object Perfume1Btl;

  // section: mixing and bottling
  Sequence On_SubScene3() { co_return; }
  // end of section

  // section: the reed vase and the gold frame
  Sequence On_SubScene4() { co_return; }
  Sequence On_SubScene5() { co_return; }
  // end of section

  // section: the flower perfume
  Sequence On_SubScene6() { co_return; }
  // end of section

  // Decorating.
  void setUpDecorating(Fields& fields);
  void Necklace_btn();
  static Object pickBottle(const char* folder, const Object& prefab, const char* container);
  void Perfume5_btn();
  void Perfume8_btn();
  void Perfume9_btn();
  Sequence wait1();
  Sequence wait2();
  Sequence wait3();
  Object PanelTick;
  Object Perfume5_prefab, Perfume8_prefab, Perfume9_prefab;
  Object Obj_1, Obj_2, Obj_3;  // the newest copy of each
  std::vector<Vec2> Necklace_Pos;

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6;
  // Each hides what slides past one edge of a pop-up.
  Object DepthMaskL, DepthMaskR, DepthMaskU, DepthMaskD;
  Vec2 lastPos{0, 0};  // where the last stroke of any tool was counted
};

void addLevel4Components(ComponentRegistry& registry);

}  // namespace tv
