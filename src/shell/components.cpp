/*
 * Ties the shell's component classes to text names in the registry that it is given. Screens and
 * music come first, then the effects. Each name repeats its class's spelling exactly, but it is
 * plain text that the compiler does not compare with the class, so renaming a class leaves the
 * registered name as it was.
 */
#include "shell/components.h"

#include "shell/background_music.h"
#include "shell/effects/blink_animation.h"
#include "shell/effects/bowl_mixing_animation.h"
#include "shell/effects/helper.h"
#include "shell/effects/small_effects.h"
#include "shell/screens/consent_splash.h"
#include "shell/screens/level_selection.h"
#include "shell/screens/loading.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/title_splash.h"

namespace tv {

void addShellComponents(ComponentRegistry& registry) {
  registry.add<SplashManager>("SplashManager");
  registry.add<SplashLoading_Script>("SplashLoading_Script");
  registry.add<MainMenu_Script>("MainMenu_Script");
  registry.add<LevelSelection_Script>("LevelSelection_Script");
  registry.add<Loading_Script>("Loading_Script");
  registry.add<LoadingManager>("LoadingManager");
  registry.add<BGSound_Script>("BGSound_Script");
  registry.add<BgSoundScript>("BgSoundScript");

  registry.add<Helper>("Helper");
  registry.add<BlinkAnimation>("BlinkAnimation");
  registry.add<BowlMixingAnimation>("BowlMixingAnimation");
  registry.add<Rotation>("Rotation");
  registry.add<ButtonEffect>("ButtonEffect");
  // A class of its own beside Rotation; the two names are not interchangeable.
  registry.add<Rotstion>("Rotstion");
  registry.add<FinalScene>("FinalScene");
  registry.add<RightArrow>("RightArrow");
  registry.add<LeftArrowEffect>("LeftArrowEffect");
  registry.add<DownArrowEffect>("DownArrowEffect");
  registry.add<DownArrowEffect1>("DownArrowEffect1");
  registry.add<ScaleBtnEffect>("ScaleBtnEffect");
}

}  // namespace tv
