/*
 * Shows a random background, fills the bar in two stages, then finds GameManager's Scene in a
 * table, asks for that row's interstitial and opens its scene. Scene must be set by then, as
 * loadThroughLoading does.
 */
#include "shell/screens/loading.h"

#include <array>

#include "ads/vantrel_ads.h"
#include "shell/game_manager.h"
#include "shell/random_background.h"

namespace tv {
namespace {

struct Destination {
  const char* target;  // as GameManager names it
  int slot;            // a SceneName
  const char* scene;
};

constexpr std::array<Destination, 7> kDestinations{{
    {"MainMenu", SceneName::MainMenu, "MainMenu"},
    {"Exit", SceneName::MainMenu, "MainMenu"},
    {"LevelSelect", SceneName::LevelSelection, "LevelSelection"},
    {"Level1", SceneName::Level1, "Level1"},
    {"Level2", SceneName::Level2, "Level2"},
    {"Level3", SceneName::Level3, "Level3"},
    {"Level4", SceneName::Level4, "Level4"},
}};

}  // namespace

void Loading_Script::configure(Fields& fields) {
  BarBack = fields.object("BarBack");
  Bg = fields.object("Bg");
  BG_Array = fields.sprites("BG_Array");
}

void Loading_Script::RandomBG() { Bg.setSprite(randomBackground(BG_Array)); }

Sequence Loading_Script::routine() {
  RandomBG();
  co_await wait(0.2);

  BarBack.child(0).fillTo(0.4, 1.8);
  // Outlasts the 1.8 second fill by 0.1, so the next one starts from 0.4.
  co_await wait(1.9);

  BarBack.child(0).fillTo(1, 2.7);
  co_await wait(2.84);

  for (const Destination& destination : kDestinations) {
    // The targets are all different, so at most one row matches; an empty Scene equals none of
    // them.
    if (GameManager::Instance().Scene != destination.target) continue;
    VantrelAds::Instance().ShowInterstitial(destination.slot);
    co_await wait(0.2);

    loadScene(destination.scene);
  }
}

}  // namespace tv
