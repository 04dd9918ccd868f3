/*
 * Drives pointer events into a small scene and checks who hears them: overlapping objects around
 * the origin and a separate button at (0, 3). Input goes through the stage, whose press, moveTo
 * and release take one tick apiece, or is queued raw. The outcome is read from the letters in
 * Listener::heard or from the ticks at which a named handler ran.
 */
#include <gmock/gmock.h>

#include "support/stage.h"

namespace tv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Kind = PointerEvent::Kind;

// Writes down what it hears: P for a press, d for a drag step, R for a release.
class Listener : public DragHandler {
 public:
  // Static, so the text outlives a component that is removed and added again; the fixture clears
  // it because the tests share it.
  static inline std::string heard;
  void onPress() override { heard += 'P'; }
  void onDrag() override { heard += 'd'; }
  void onRelease() override { heard += 'R'; }
};

class Handlers : public Component {
 public:
  void configure(Fields& /*fields*/) override {
    bind("first", [] {});
    bind("second", [] {});
  }
};

class Pointing : public testing::Test {
 protected:
  Pointing() {
    Listener::heard.clear();
    game.components.add<Listener>("Listener");
    game.components.add<Handlers>("Handlers");
    stage.open(R"(
      {"components": {"Handlers": {}}},
      {"name": "toy", "box": [2, 2], "order": 1, "hidden": true, "components": {"Listener": {}}},
      {"name": "idle", "collider": [2, 2], "order": 5},
      {"name": "lid", "box": [2, 2], "order": 6, "tap": "first"},
      {"name": "panel", "box": [2, 2], "order": 9, "blocks": true, "active": false},
      {"name": "ok", "box": [1, 1], "at": [0, 3], "click": "first", "unpaused": true})");
  }

  // Queues without advancing a tick, so several events can fall into the same one.
  void send(Kind kind, Vec2 point, long finger = 0) {
    game.pointer.queue({kind, game.camera.toScreen(point), finger});
  }

  Engine game{testConfig()};
  Stage stage{game};
};

TEST_F(Pointing, PickingTakesTheTopmostLiveCollider) {
  const Object toy = find("toy");
  EXPECT_EQ(Pointer::pick({0, 0}), toy);
  find("lid").setTapEnabled(true);
  EXPECT_EQ(Pointer::pick({0, 0}), find("lid"));
  find("lid").setScale({0, 0});
  EXPECT_EQ(Pointer::pick({0, 0}), toy);

  // Half a side is 1, so the turn puts a corner at 1.41 on the x axis and 1.3 hits; (0.9, 0.9) is
  // 1.27 out, straight through a side, and misses.
  toy.setAngle(45);
  EXPECT_EQ(Pointer::pick({1.3, 0}), toy);
  EXPECT_FALSE(Pointer::pick({0.9, 0.9}));

  // find() refuses an inactive object, so the panel is looked up through the scene.
  Scene::setActive(*game.scene.named("panel").front(), true);
  stage.tap({0, 0});
  EXPECT_EQ(Listener::heard, "");
}

TEST_F(Pointing, ADragGetsOneStepATickBetweenPressAndRelease) {
  stage.press({0, 0});
  stage.tick(2);
  // This move and the next share a tick and give one 'd'; the other two come from tick(2).
  send(Kind::Move, {1, 0});
  stage.moveTo({3, 0});
  stage.release();
  EXPECT_EQ(Listener::heard, "PdddR");

  send(Kind::Down, {0, 0});
  send(Kind::Up, {0, 0});
  stage.tick(3);
  EXPECT_EQ(Listener::heard, "PdddRPR");
}

TEST_F(Pointing, OnlyTheComponentThatTookThePressHearsTheRest) {
  const Object toy = find("toy");
  stage.press({0, 0});
  // The new Listener did not take the press, so it hears neither drag nor release.
  toy.remove<Listener>();
  toy.add<Listener>();
  stage.tick(2);
  stage.release();

  stage.press({0, 0});
  toy.deactivate();
  stage.tick();
  toy.activate();
  stage.tick();
  stage.release();
  EXPECT_EQ(Listener::heard, "PP");
}

TEST_F(Pointing, ASecondFingerIsIgnoredAndLostFocusLetsGo) {
  stage.press({0, 0});
  // Finger 7 goes down and up over "ok", whose handler must stay silent while finger 0 holds.
  send(Kind::Down, {0, 3}, 7);
  send(Kind::Up, {0, 3}, 7);
  stage.tick();
  EXPECT_NEAR(game.pointer.world().y, 0, 1e-4);
  send(Kind::Lost, {0, 0});
  stage.tick(2);
  EXPECT_EQ(Listener::heard, "PdR");
  EXPECT_THAT(stage.ticksOf("handler", "first"), IsEmpty());
}

TEST_F(Pointing, ATapButtonFiresOnPressAndCanBeRebound) {
  const Object lid = find("lid");
  lid.setTapEnabled(true);
  stage.tap({0, 0});
  lid.setHandler("second");
  stage.tap({0, 0});
  EXPECT_THAT(stage.ticksOf("handler", "first"), ElementsAre(1));
  EXPECT_THAT(stage.ticksOf("handler", "second"), ElementsAre(3));
}

TEST_F(Pointing, AnInterfaceButtonFiresOnlyWhenReleasedOverItself) {
  stage.press({0, 3});
  // Ticks run press 1, move 2, release 3 away from the button, then press 4 and release 5 over it,
  // so the click comes at 5.
  stage.moveTo({2, 3});
  stage.release();
  stage.tap({0, 3});
  EXPECT_THAT(stage.ticksOf("handler", "first"), ElementsAre(5));
  EXPECT_EQ(selectedObject(), find("ok"));
}

TEST_F(Pointing, APauseLetsGoAndAdmitsOnlyUnpausedObjects) {
  stage.press({0, 0});
  game.setPaused(true);
  stage.release();
  stage.tap({0, 0});
  stage.tap({0, 3});
  EXPECT_EQ(Listener::heard, "PR");
  EXPECT_THAT(stage.ticksOf("handler", "first"), SizeIs(1));
}

}  // namespace
}  // namespace tv
