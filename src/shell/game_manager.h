#pragma once

#include <optional>
#include <string>

namespace tv {

// Carries the name of the next scene across the loading scene.
class GameManager {
 public:
  static GameManager& Instance();

  // "MainMenu", "LevelSelect", or "Level1" to "Level4".
  std::optional<std::string> Scene;
};

// Opens the loading scene, which goes on to `target`.
void loadThroughLoading(const std::string& target);

}  // namespace tv
