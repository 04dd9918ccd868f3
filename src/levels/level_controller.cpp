/*
 * Runs the frame around a level: configure() fetches the shared objects and binds the panel
 * handlers, and start() fits the camera to the screen and hands over to the subclass's opening().
 * A level moves on by arming the Next button with a handler that awaits switchSubScene(), which
 * plays the loading overlay and then asks for an interstitial. openPopUp() leaves the table dimmed
 * until closePopUp() clears it, so the two belong together.
 */
#include "levels/level_controller.h"

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "interaction/pop_up.h"
#include "shell/game_manager.h"
#include "shell/random_background.h"

namespace tv {
namespace {

float cameraSizeFor(Vec2 screen) {
  struct Row {
    Vec2 screen;
    float size;
  };
  static constexpr std::array<Row, 10> kSizes = {{{{640, 960}, 5.44},
                                                  {{600, 800}, 5.44},
                                                  {{1200, 1920}, 5.44},
                                                  {{480, 800}, 5.44},
                                                  {{1080, 1920}, 5.93},
                                                  {{1440, 2560}, 5.93},
                                                  {{720, 1280}, 5.93},
                                                  {{1080, 2160}, 6.57},
                                                  {{1440, 2960}, 6.57},
                                                  {{1600, 2560}, 5.63}}};
  for (const Row& row : kSizes) {
    // Only an exact match counts, with no nearest size or ratio: 1080 by 1920 gives 5.93, but 1080
    // by 2400 is not listed and gets the 7.15 below.
    if (row.screen == screen) return row.size;
  }
  return 7.15F;
}

}  // namespace

void LevelController::configure(Fields& fields) {
  DimScreen = fields.object("DimScreen");
  Bar1 = fields.object("Bar1");
  Bar2 = fields.object("Bar2");
  Bar2DM = fields.object("Bar2DM");
  LevelNext_Btn = fields.object("LevelNext_Btn");
  LoadingObj = fields.object("LoadingObj");
  for (const Object& holder : fields.object("BG_Array").children()) {
    // Addresses are kept, not copies, so these sprites must stay in place as long as the
    // controller may pick a background.
    BG_Array.push_back(&holder.sprite());
  }
  StorePanel = fields.object("StorePanel");
  StoreClose_Btn = fields.object("StoreClose_Btn");
  DSStore = fields.object("DSStore");
  Exit_Panel = fields.object("Exit_Panel");
  DSExit = fields.object("DSExit");

  bind("StoreBtn_fun", &LevelController::StoreBtn_fun);
  bind("StoreClose_fun", &LevelController::StoreClose_fun);
  bind("Exit_Btn", &LevelController::Exit_Btn);
  bind("ExitYes_fun", &LevelController::ExitYes_fun);
  bind("ExitNo_fun", &LevelController::ExitNo_fun);
  bind("CameraSetting_ZoomOut", &LevelController::CameraSetting_ZoomOut);
  bind("more", [] { openUrl(setting("links/more")); });
}

void LevelController::start() {
  camera().orthographicSize = cameraSizeFor(camera().screen);
  opening();
}

void LevelController::arrive(const Named& object, Vec2 to, float seconds) {
  ObjectArrive_Sound();
  object.moveLocal(to, seconds, Ease::Linear);
}

Sequence LevelController::openPopUp(std::string panel, float seconds, double thenWait) const {
  DimScreen.activate();
  co_await wait(0.12);

  co_await growPopUp(panel, seconds, thenWait);
}

Sequence LevelController::closePopUp(std::string particles, std::string panel, double thenWait,
                                     float seconds, Ease ease) const {
  co_await celebrate(particles);
  co_await shrinkPopUp(panel, thenWait, seconds, ease);

  DimScreen.deactivate();
}

void LevelController::readSubScenes(Fields& fields, std::initializer_list<Object*> roots) {
  int number = 0;
  for (Object* root : roots) *root = fields.object(("SubScene" + std::to_string(++number)));
}

void LevelController::armNext(std::function<void()> handler) {
  LevelNext_Btn.setListener(std::move(handler));
  LevelNext_Btn.activate();
}

Sequence LevelController::switchSubScene(SceneName::Slot slot) {
  // Goes first, so that a second click cannot start another switch during the wait.
  LevelNext_Btn.deactivate();
  LevelNext_Btn.setListener(nullptr);
  Loading_Fun();
  // Loading_Fun() is not awaited. Its own waits add up to 0.21 + 0.2 + 2 + 2.15 + 0.1 = 4.66 s, so
  // 4.7 s covers them before the interstitial; change the two together.
  co_await wait(4.7);

  VantrelAds::Instance().ShowInterstitial(slot);
  co_await wait(0.2);
}

void LevelController::RandomBG() { LoadingObj.child(0).setSprite(randomBackground(BG_Array)); }

Sequence LevelController::Loading_Fun() {
  const Object fill = LoadingObj.child(1).child(0);
  RandomBG();
  co_await wait(0.21);

  LoadingObj.activate();
  co_await wait(0.2);

  fill.fillTo(0.5, 2);
  co_await wait(2);

  fill.fillTo(1, 2);
  co_await wait(2.15);

  LoadingObj.deactivate();
  // Emptied for the next switch only once the overlay is hidden, so that the bar is not seen to
  // jump back.
  fill.fillTo(0, 0);
  co_await wait(0.1);
}

void LevelController::CameraSetting_ZoomOut() {
  engine().tweens.start(object().node().shared_from_this(), {0.9F}, []() -> TweenPose {
    // `from` keeps the size the camera had when this pose was made, so the glide begins without a
    // jump: from 5.44, half way is 5.72.
    return [from = camera().orthographicSize](float t) {
      camera().orthographicSize = std::lerp(from, 6.F, t);
    };
  });
}

void LevelController::StoreBtn_fun() {
  play("SelectBtnSound");
  activate(DSStore, StoreClose_Btn, StorePanel);
}

void LevelController::StoreClose_fun() { deactivate(DSStore, StoreClose_Btn, StorePanel); }

void LevelController::Exit_Btn() {
  play("SelectBtnSound");
  activate(DSExit, Exit_Panel);
}

void LevelController::ExitYes_fun() {
  deactivate(DSExit, Exit_Panel);
  loadThroughLoading("MainMenu");
}

void LevelController::ExitNo_fun() { deactivate(DSExit, Exit_Panel); }

}  // namespace tv
