#pragma once

#include <span>

#include "interaction/dust_spots.h"
#include "interaction/flip_loop.h"
#include "interaction/pop_up.h"
#include "interaction/stroke_counter.h"
#include "interaction/wipe_gesture.h"
#include "levels/level_controller.h"

namespace tv {

class L3Scene1Drag : public TaskDrag {};
class L3SubScene1_Drag : public TaskDrag {};
class L3SubScene2Drag : public TaskDrag {};
class L3SubScene3_Drag : public TaskDrag {};
class L3SubScene4_Drag : public TaskDrag {};
class L3SubScene5_Drag : public TaskDrag {};
class L3SubScene6_Drag : public TaskDrag {};
class L3SubScene6_Drag2 : public TaskDrag {};

// Level 3, lip products. Each task, in play order below, has a source file of its own.
class L3Scene1 : public LevelController {
 public:
  void configure(Fields& fields) override;
  void update() override;

  static void OBBox_Sound() { play("OBBoxSound"); }

  // clear_table.cpp
  struct Rubbish;
  void setUpClearing();
  void pollGates();
  Sequence opening() override;
  Sequence Rubbish_Wait(Rubbish row);
  Sequence DustClean_fun();
  int count1 = 0;          // things in the bin
  bool CheckUD1 = false;   // waiting for the bin to fill
  bool DustCheck = false;  // waiting for the last spot
  DustSpots dust;

  // pack_white_box.cpp
  struct WornThing;
  void setUpPacking();
  template <class DragClass>
  void packingRules(std::span<const WornThing> things, int& count, Sequence (L3Scene1::*next)());
  Sequence On_SubScene4();
  Sequence On_SubScene5();
  Sequence On_SubScene6();
  Sequence Pack_Wait(WornThing row, std::function<void()> packed);
  int count5 = 0;  // glosses packed
  int count7 = 0;  // creams and lipsticks packed
  int count9 = 0;  // mascaras packed

  // section: the kit box and the broken lipstick
  Sequence Popup1_fun() { co_return; }
  Sequence On_SubScene2() { co_return; }
  // end of section

  // section: the stove lipstick and the gloss
  Sequence PopUp4_fun() { co_return; }
  // end of section

  // section: the oven lipstick and the mascara
  Sequence PopUp5_fun() { co_return; }
  Sequence PopUp6_fun() { co_return; }
  // end of section

  // section: decorating
  Sequence Panels_fun() { co_return; }
  // end of section

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6;
  // Each hides what slides past one edge of a pop-up.
  Object DepthMaskL, DepthMaskR, DepthMaskU, DepthMaskD;
  Vec2 lastPos{0, 0};  // where the last stroke of any tool was counted
};

void addLevel3Components(ComponentRegistry& registry);

}  // namespace tv
