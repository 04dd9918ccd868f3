#include "engine/camera.h"

#include <gmock/gmock.h>

namespace tv {
namespace {

// Every shape that --screen takes shows all that the child must reach, and no more than the
// backgrounds cover, with bars wherever the view does not fill the screen.
TEST(CameraTest, EveryShapeShowsThePlayfieldWithinTheBackgrounds) {
  struct Case {
    Vec2 screen;
    float size;  // the height that the scene asks for
  };
  for (const auto& [screen, size] : std::vector<Case>{{{720, 1280}, 5.93F},
                                                      {{480, 800}, 5.44F},
                                                      {{1080, 2400}, 7.15F},
                                                      {{500, 1500}, 7.15F},
                                                      {{200, 1000}, 7.15F},
                                                      {{100, 8000}, 7.15F},
                                                      {{100, 100}, 7.15F},
                                                      {{8000, 100}, 7.15F}}) {
    const Camera camera{screen, size};
    const Vec2 half = camera.halfView();
    const std::string shape = testing::PrintToString(screen);
    EXPECT_GE(half.x, 3.15F) << shape;
    EXPECT_GE(half.y, 5.4F) << shape;
    EXPECT_LE(half.x, 4.1F) << shape;
    EXPECT_LE(half.y, 7.2F) << shape;

    // The view lies on the screen and spans it one way or the other.
    const Vec2 low = camera.toScreen(-half);
    const Vec2 high = camera.toScreen(half);
    EXPECT_GE(std::min(low.x, low.y), -0.01F) << shape;
    EXPECT_LE(high.x, screen.x + 0.01F) << shape;
    EXPECT_LE(high.y, screen.y + 0.01F) << shape;
    EXPECT_LT(std::min(low.x, low.y), 0.5F) << shape;
    EXPECT_NEAR(lengthOf(camera.toWorld(camera.toScreen({3, -5})) - Vec2{3, -5}), 0, 1e-4F)
        << shape;
  }
}

}  // namespace
}  // namespace tv
