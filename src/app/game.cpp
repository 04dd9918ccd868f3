/*
 * Wires the game into the engine: the scene order, the ad services and the components of every
 * part of the game. It opens no scene; launch() does that afterwards.
 */
#include "app/game.h"

#include "ads/components.h"
#include "interaction/components.h"
#include "levels/decoration_panel.h"
#include "levels/level1/scene1_script.h"
#include "levels/level2/l2_scene1_s.h"
#include "levels/level3/l3_scene1.h"
#include "levels/level4/l4_scene1.h"
#include "shell/components.h"

namespace tv {

Game::Game(EngineConfig config, HttpClient* http)
    : adServices_(adNetworks_.services(http)), engine_(std::move(config)) {
  engine_.buildOrder = {"ConsentSplash", "TitleSplash"};
  // VantrelAds asks the engine for this service when it is configured, so it has to be there
  // before a scene opens.
  engine_.provide(adServices_);
  addInteractionComponents(engine_.components);
  addAdComponents(engine_.components);
  addShellComponents(engine_.components);
  engine_.components.add<DecorationPanel>("DecorationPanel");
  addLevel1Components(engine_.components);
  addLevel2Components(engine_.components);
  addLevel3Components(engine_.components);
  addLevel4Components(engine_.components);
}

}  // namespace tv
