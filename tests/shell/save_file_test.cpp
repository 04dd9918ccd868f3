#include <gmock/gmock.h>

#include <filesystem>

#include "engine/files.h"
#include "shell/save/game_data.h"
#include "support/stage.h"

namespace tv {
namespace {

constexpr const char* kNewRecord = "{\n  \"coins\": 100,\n  \"unlockedLevels\": 1\n}";

class SaveFile : public testing::Test {
 protected:
  GameData load() {
    manager.LoadProgress();
    return manager.gameData;
  }

  ScratchFolder folder;
  const std::string file = folder.path() / "GameData.json";
  Engine game{{.assetsFolder = testConfig().assetsFolder, .dataFolder = folder.path()}};
  GameDataManager manager{{7, 7}};
  std::vector<std::string> lines;
  LogRedirect redirect{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(SaveFile, FirstUseMakesTheFileAndLaterUsesDoNotReadIt) {
  GameDataManager::Instance().gameData.coins = 250;
  EXPECT_EQ(readFile(file), kNewRecord);
  EXPECT_THAT(lines, testing::ElementsAre("File path " + file + " is invalid"));

  GameDataManager::Instance().SaveProgress();
  EXPECT_EQ(readFile(file), "{\n  \"coins\": 250,\n  \"unlockedLevels\": 1\n}");
}

TEST_F(SaveFile, MembersMayBeMissingOrUnknown) {
  folder.write("GameData.json", R"({"hats": [], "coins": -5})");
  EXPECT_EQ(load(), (GameData{-5, 1}));
  folder.write("GameData.json", R"({"unlockedLevels":3})");
  EXPECT_EQ(load(), (GameData{100, 3}));
  EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(SaveFile, ADamagedFileIsKeptAside) {
  for (const std::string text :
       {R"({"coins": 9)", "", "[1]", R"({"coins": "many"})", R"({"coins": 4294967297})", "null"}) {
    SCOPED_TRACE(text);
    lines.clear();
    folder.write("GameData.json", text);
    EXPECT_EQ(load(), GameData{});
    EXPECT_EQ(readFile(file + ".bad"), text);
    EXPECT_EQ(readFile(file), kNewRecord);
    EXPECT_EQ(lines.empty(), text == "null");
  }
}

TEST_F(SaveFile, ADamagedFileThatCannotBeMovedIsLeftAlone) {
  folder.write("GameData.json", "{");
  folder.write("GameData.json.bad/in the way", "");
  EXPECT_EQ(load(), GameData{});
  EXPECT_EQ(readFile(file), "{");
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  folder.write("GameData.json", kNewRecord);
  std::filesystem::create_directory(file + ".tmp");
  manager.SaveProgress();
  EXPECT_EQ(readFile(file), kNewRecord);
  EXPECT_THAT(lines, testing::SizeIs(1));
}

}  // namespace
}  // namespace tv
