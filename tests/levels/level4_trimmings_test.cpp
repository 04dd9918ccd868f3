#include <gtest/gtest.h>

#include "levels/level4/l4_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

class Trimmings : public LevelTest<L4Scene1, 4> {
 protected:
  Trimmings() {
    stage.run(1);
    level().SubScene5.activate();
  }
};

// A tray's floor runs from x -2.65 to 2.65 and from y -0.6 to 0.7 about its pivot; its rim gives a
// little more.
TEST_F(Trimmings, TheBandsEndCapsLieInsideTheirTray) {
  const Object tray = find("StripCapsBar");
  tray.setPosition({0.06, -3.27});
  stage.tick();
  const Rect floor = Rect::spanning(0.06F - 2.65F, 0.06F + 2.65F, -3.27F - 0.6F, -3.27F + 0.7F);
  for (const char* name : {"SCBarCap1", "SCBarCap2"}) {
    SCOPED_TRACE(name);
    const Rect cap = find(name).bounds();
    EXPECT_GT(cap.min.x, floor.min.x);
    EXPECT_LT(cap.max.x, floor.max.x);
    EXPECT_GT(cap.min.y, floor.min.y - 0.02F);
    EXPECT_LT(cap.max.y, floor.max.y + 0.02F);
  }
}

}  // namespace
}  // namespace tv
