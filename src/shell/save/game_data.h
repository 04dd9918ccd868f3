#pragma once

#include <cstdint>
#include <optional>

// A small progress record in the data folder. The levels keep their own progress in the
// preferences, not here.
namespace tv {

struct GameData {
  std::int32_t coins = 100;
  std::int32_t unlockedLevels = 1;

  bool operator==(const GameData&) const = default;
};

// Failures are logged, never thrown.
class GameDataFileHandler {
 public:
  static constexpr const char* gameDataFilename = "GameData.json";

  // Nothing if the file is missing, damaged or null.
  static std::optional<GameData> LocalReadGameData();
  static void LocalSaveGameData(const GameData& gameData);
  // Renames the file, if there is one, to GameData.json.bad.N, keeping a few older copies. False
  // if it is still in the way.
  static bool setAside();
};

class GameDataManager {
 public:
  explicit GameDataManager(GameData data) : gameData(data) {}

  // Loads the file on first use.
  static GameDataManager& Instance();

  // Without a usable file it starts a new record, and saves it.
  void LoadProgress();
  void SaveProgress() const { GameDataFileHandler::LocalSaveGameData(gameData); }

  GameData gameData;

 private:
  static std::optional<GameDataManager> _instance;
};

}  // namespace tv
