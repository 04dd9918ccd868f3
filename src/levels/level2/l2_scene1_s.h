#pragma once

#include "interaction/dust_spots.h"
#include "interaction/pop_up.h"
#include "interaction/stroke_counter.h"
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

  // section: the dressing table
  Sequence opening() override { co_return; }
  // end of section

  // section: the bag and the foundation
  Sequence On_SubScene3() { co_return; }
  // end of section

  // section: the eye shadow
  Sequence On_SubScene4() { co_return; }
  // end of section

  // section: the puff
  Sequence On_SubScene5() { co_return; }
  // end of section

  // section: the crushed powder and the blush
  Sequence On_SubScene6() { co_return; }
  Sequence On_SubScene7() { co_return; }
  // end of section

  // section: decorating
  // end of section

  // The roots of the level's parts.
  Object SubScene1, SubScene2, SubScene3, SubScene4, SubScene5, SubScene6, SubScene7;
  Vec2 lastPos{0, 0};  // where the last stroke of any tool was counted
};

void addLevel2Components(ComponentRegistry& registry);

}  // namespace tv
