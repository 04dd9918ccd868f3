/*
 * Stores the target's name before opening the loading scene, which reads it back from there.
 */
#include "shell/game_manager.h"

#include "engine/script.h"

namespace tv {

GameManager& GameManager::Instance() {
  static GameManager instance;
  return instance;
}

void loadThroughLoading(const std::string& target) {
  GameManager::Instance().Scene = target;
  loadScene("Loading");
}

}  // namespace tv
