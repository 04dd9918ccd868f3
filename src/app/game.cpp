#include "app/game.h"

#include "ads/components.h"
#include "interaction/components.h"

namespace tv {

Game::Game(EngineConfig config, HttpClient* http)
    : adServices_(adNetworks_.services(http)), engine_(std::move(config)) {
  engine_.buildOrder = {"ConsentSplash", "TitleSplash"};
  engine_.provide(adServices_);
  addInteractionComponents(engine_.components);
  addAdComponents(engine_.components);
}

}  // namespace tv
