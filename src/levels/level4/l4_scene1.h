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

  // section: the table, and mending two bottles
  Sequence opening() override { co_return; }
  // end of section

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

  // section: decorating
  // end of section

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6;
  // Each hides what slides past one edge of a pop-up.
  Object DepthMaskL, DepthMaskR, DepthMaskU, DepthMaskD;
  Vec2 lastPos{0, 0};  // where the last stroke of any tool was counted
};

void addLevel4Components(ComponentRegistry& registry);

}  // namespace tv
