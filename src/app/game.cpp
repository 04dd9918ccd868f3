#include "app/game.h"

#include "interaction/components.h"

namespace tv {

Game::Game(EngineConfig config) : engine_(std::move(config)) {
  engine_.buildOrder = {"ConsentSplash", "TitleSplash"};
  addInteractionComponents(engine_.components);
}

}  // namespace tv
