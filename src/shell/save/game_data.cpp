/*
 * Reads and writes the two-number progress record as JSON and keeps one shared manager over it.
 * The first call of Instance loads the file; when that yields no record, the defaults are used,
 * and they are saved once nothing is left in the file's place. Exceptions from reading, writing
 * and moving end in the log, so callers see only an empty result or false.
 */
#include "shell/save/game_data.h"

#include <fmt/core.h>

#include <filesystem>
#include <limits>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/json_reading.h"
#include "engine/log.h"

namespace tv {
namespace {

// Empty when the game runs without a data folder, and keeps nothing.
std::string filePath() {
  const std::filesystem::path folder = engine().dataFolder();
  return folder.empty() ? "" : (folder / GameDataFileHandler::gameDataFilename).string();
}

// The default argument is evaluated at the call, so `where` names the calling method, such as
// LocalSaveGameData.
void logFailure(const std::exception& failure, const char* where = __builtin_FUNCTION()) {
  logError(fmt::format("{}\n  at {}", printable(failure.what(), 300), where));
}

void readMember(const nlohmann::json& record, const char* name, std::int32_t& value) {
  // A missing member leaves `value` untouched, so the default from GameData stays.
  if (!record.contains(name)) return;
  using Limits = std::numeric_limits<std::int32_t>;
  const nlohmann::json& member = record.at(name);
  // The range is tested as a double because get_to would narrow without an error: 3000000000 is an
  // integer, but above 2147483647, and is refused.
  if (!member.is_number_integer() || member.get<double>() < Limits::min() ||
      member.get<double>() > Limits::max()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a 32-bit integer", name));
  }
  member.get_to(value);
}

}  // namespace

std::optional<GameData> GameDataFileHandler::LocalReadGameData() {
  const std::string path = filePath();
  try {
    if (!std::filesystem::exists(path)) {
      log("File path " + path + " is invalid");
      return std::nullopt;
    }
    const auto record = parseJson(readFile(path));
    if (record.is_null()) return std::nullopt;
    if (!record.is_object()) throw std::runtime_error(path + " does not hold a JSON object");

    GameData gameData;
    readMember(record, "coins", gameData.coins);
    readMember(record, "unlockedLevels", gameData.unlockedLevels);
    return gameData;
  } catch (const std::exception& failure) {
    logFailure(failure);
    return std::nullopt;
  }
}

void GameDataFileHandler::LocalSaveGameData(const GameData& gameData) {
  const std::string path = filePath();
  if (path.empty()) return;
  const nlohmann::ordered_json record{{"coins", gameData.coins},
                                      {"unlockedLevels", gameData.unlockedLevels}};
  try {
    writeFileAtomically(path, record.dump(2));
  } catch (const std::exception& failure) {
    logFailure(failure);
  }
}

bool GameDataFileHandler::setAside() {
  try {
    // With no file there is nothing to move and the answer is still true, so a first run goes on
    // to save its defaults.
    if (std::filesystem::exists(filePath())) moveAside(filePath());
    return true;
  } catch (const std::exception& failure) {
    logFailure(failure);
    return false;
  }
}

std::optional<GameDataManager> GameDataManager::_instance;

GameDataManager& GameDataManager::Instance() {
  if (!_instance) _instance.emplace(GameData{}).LoadProgress();
  return *_instance;
}

void GameDataManager::LoadProgress() {
  const auto stored = GameDataFileHandler::LocalReadGameData();
  gameData = stored.value_or(GameData{});
  // A file that cannot be read may still be rescued, so it is never written over.
  if (!stored && GameDataFileHandler::setAside()) SaveProgress();
}

}  // namespace tv
