/*
 * Binds the menu's buttons: three open pages in the browser, and Play goes to LevelSelection
 * without the loading scene.
 */
#include "shell/screens/main_menu.h"

#include "ads/vantrel_ads.h"
#include "shell/links.h"

namespace tv {

void MainMenu_Script::configure(Fields& /*fields*/) {
  bind("Play_Btn", &MainMenu_Script::Play_Btn);
  bind("Policy", &MainMenu_Script::Policy);
  bind("rate", &MainMenu_Script::rate);
  bind("more", &MainMenu_Script::more);
}

void MainMenu_Script::start() { VantrelAds::Instance().ShowBanner(SceneName::MainMenu); }

Sequence MainMenu_Script::Play_Btn() {
  play("PlaySound");
  // Gives the sound a third of a second before the scene that plays it ends.
  co_await wait(0.33);

  loadScene("LevelSelection");
}

void MainMenu_Script::Policy() { openUrl(policyPage()); }
void MainMenu_Script::rate() { openUrl(storePage()); }
void MainMenu_Script::more() { openUrl(developerPage()); }

}  // namespace tv
