#include "shell/screens/level_selection.h"

#include <fmt/core.h>

#include "shell/game_manager.h"
#include "shell/links.h"

namespace tv {
namespace {

std::string levelName(int level) { return fmt::format("Level{}", level); }
std::string hintOf(int level) { return fmt::format("L{}Ind", level); }

}  // namespace

void LevelSelection_Script::configure(Fields& fields) {
  for (int level = 1; level <= kLevels; ++level) {
    rooms_.at(level - 1) = {fields.object(fmt::format("L{}ObjectsDirt", level)),
                            fields.object(fmt::format("L{}ObjectsClean", level))};
    bind(levelName(level) + "_Btn", [this, level] { Level_Btn(level); });
  }
  bind("Home_Btn", &LevelSelection_Script::Home_Btn);
  bind("more", &LevelSelection_Script::more);
}

// The hand ends on the highest open level. When all are done, each gets a medal instead.
void LevelSelection_Script::start() {
  const int complete = preferences().getInt("LevelComp");

  for (int level = 2; level <= kLevels; ++level) {
    if (preferences().getInt(levelName(level)) != 1) continue;
    find(levelName(level) + "Btn").setTapEnabled(true);
    showTidied(level - 1);
    if (complete == 0) {
      hide(hintOf(level - 1));
      show(hintOf(level));
    }
  }

  if (complete != 1) return;
  showTidied(kLevels);
  for (int level = 1; level <= kLevels; ++level) {
    hide(hintOf(level));
    show(fmt::format("NewInd{}", level));
  }
}

void LevelSelection_Script::showTidied(int level) const {
  const Room& room = rooms_.at(level - 1);
  room.dirt.deactivate();
  room.clean.activate();
}

Sequence LevelSelection_Script::Level_Btn(int level) {
  play("PanelSound", fmt::format("ParticleL{}", level));
  co_await wait(0.8);

  loadThroughLoading(levelName(level));
}

void LevelSelection_Script::Home_Btn() {
  // The scene ends in this tick and would take the sound with it. Later visits find this same
  // object first, so only one is ever kept.
  find("SelectBtnSound").keepAcrossScenes();
  play("SelectBtnSound");
  loadThroughLoading("MainMenu");
}

void LevelSelection_Script::more() { openUrl(developerPage()); }

}  // namespace tv
