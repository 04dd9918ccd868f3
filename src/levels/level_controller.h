#pragma once

#include <functional>
#include <vector>

#include "ads/vantrel_ads.h"
#include "interaction/hints.h"
#include "interaction/items_tray.h"
#include "interaction/packing.h"
#include "interaction/stroke_task.h"
#include "interaction/task_drag.h"

namespace tv {

// The frame that the four levels share: the camera, the switch from one part to the next, and the
// exit and store panels. The objects are those of the "levelFrame" scene template.
class LevelController : public TaskController {
 public:
  void configure(Fields& fields) override;
  void start() final;

 protected:
  // Arms the first task.
  virtual Sequence opening() = 0;

  // Shows the Next button, whose one click runs `handler`.
  void armNext(std::function<void()> handler);
  // What every handler of the Next button awaits first: 4.9 s of overlay and interstitial.
  Sequence switchSubScene(SceneName::Slot slot);

  // Dims the table, and 0.12 s later grows the panel; ends `thenWait` after that.
  Sequence openPopUp(std::string panel, float seconds, double thenWait) const;
  // The task is done: its particles burst, the panel shrinks and, `thenWait` after that, the table
  // is no longer dimmed.
  Sequence closePopUp(std::string particles, std::string panel, double thenWait, float seconds = 1,
                      Ease ease = Ease::OutQuad) const;

  StrokeCounter strokeCounter(const StrokeTask& task) const { return task.counter(Bar2, Bar2DM); }

  // Gives each piece of the set its rule. They count in `placed`, and the last runs `whenFull`.
  template <class DragClass>
  void trayRules(const TraySet& set, int& placed, const std::function<void()>& whenFull) {
    const Tally tally{placed, static_cast<int>(set.pieces.size()), whenFull};
    for (std::size_t index = 0; index < set.pieces.size(); ++index) {
      rule<DragClass>(set.pieces[index].item, set.ruleFor<DragClass>(index, tally));
    }
  }

  // Gives each thing of a packing or a placing its rule. They count in `done`, and the last runs
  // `whenAll`.
  template <class DragClass>
  void carryRules(const auto& things, int& done, const std::function<void()>& whenAll) {
    carryRules<DragClass>(things, {done, static_cast<int>(things.things.size()), whenAll});
  }
  // The same, counting in `tally`.
  template <class DragClass>
  void carryRules(const auto& things, const Tally& tally) {
    for (std::size_t index = 0; index < things.things.size(); ++index) {
      rule<DragClass>(things.things[index].item, things.ruleFor(index, tally));
    }
  }

  // Reads the fields "SubScene1", "SubScene2" and so on, in that order.
  static void readSubScenes(Fields& fields, std::initializer_list<Object*> roots);

  // The front of the fill bar, which a task's progress stretches from 0 to 1.
  Object barFront() const { return Bar1.child(0); }
  // Sets it at once, or over `seconds`.
  void setBarFill(float fill, float seconds = 0) const { barFront().scaleX(fill, seconds); }

  static void Panel_Sound() { play("PanelSound"); }
  static void ObjectArrive_Sound() { play("OBArriveSound"); }
  // Something slides in, with its sound.
  static void arrive(const Named& object, Vec2 to, float seconds);

  Object DimScreen;
  Object Bar1;    // the fill bar
  Object Bar2;    // the marker bar
  Object Bar2DM;  // its marker

  Vec2 lastPos{0, 0};  // where the last stroke of any tool was counted

 private:
  void RandomBG();
  Sequence Loading_Fun();
  void CameraSetting_ZoomOut();

  void StoreBtn_fun();
  void StoreClose_fun();
  void Exit_Btn();
  void ExitYes_fun();
  void ExitNo_fun();

  Object LevelNext_Btn;
  Object LoadingObj;
  std::vector<const Sprite*> BG_Array;
  Object StorePanel, StoreClose_Btn, DSStore;
  Object Exit_Panel, DSExit;
};

}  // namespace tv
