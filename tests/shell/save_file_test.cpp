/*
 * Checks how progress is loaded from and saved to GameData.json, including damaged files and
 * failed writes. Each test has its own data folder and collects the log lines, so both the files
 * and the messages can be compared exactly.
 */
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
  // Starts from values that are no defaults, so anything a load fails to set shows up as 7.
  GameDataManager manager{{7, 7}};
  std::vector<std::string> lines;
  // Declared after lines, which it fills, and so destroyed before it.
  LogRedirect redirect{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(SaveFile, FirstUseMakesTheFileAndLaterUsesDoNotReadIt) {
  GameDataManager::Instance().gameData.coins = 250;
  // The first use wrote the defaults before coins was changed in memory.
  EXPECT_EQ(readFile(file), kNewRecord);
  EXPECT_THAT(lines, testing::ElementsAre("File path " + file + " is invalid"));

  GameDataManager::Instance().SaveProgress();
  EXPECT_EQ(readFile(file), "{\n  \"coins\": 250,\n  \"unlockedLevels\": 1\n}");
}

TEST_F(SaveFile, MembersMayBeMissingOrUnknown) {
  folder.write("GameData.json", R"({"hats": [], "coins": -5})");
  EXPECT_EQ(load(), (GameData{-5, 1}));
  folder.write("GameData.json", R"({"unlockedLevels":3})");
  // Coins return to the default 100 and do not keep the -5 of the previous load.
  EXPECT_EQ(load(), (GameData{100, 3}));
  EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(SaveFile, ADamagedFileIsKeptAsideUnderItsOwnName) {
  int copy = 0;
  for (const std::string& text : std::vector<std::string>{
           R"({"coins": 9)", "", "[1]", R"({"coins": "many"})", R"({"coins": 4294967297})", "null",
           std::string(1 << 20, '['),
           R"({"coins": 5, "x": )" + std::string(100, '[') + "1" + std::string(100, ']') + "}",
           "{\"coins\": \x1b[2J\xff"}) {
    SCOPED_TRACE(text.substr(0, 40));
    lines.clear();
    folder.write("GameData.json", text);
    EXPECT_EQ(load(), GameData{});
    // Copies are numbered on from 1, one for each text.
    EXPECT_EQ(readFile(file + ".bad." + std::to_string(++copy)), text);
    EXPECT_EQ(readFile(file), kNewRecord);
    // Of these texts, only null is replaced without a log line.
    EXPECT_EQ(lines.empty(), text == "null");
    for (const std::string& line : lines) {
      EXPECT_LT(line.size(), 400U);
      EXPECT_EQ(line.find_first_of("\x1b\xff"), std::string::npos) << line;
    }
  }
}

TEST_F(SaveFile, ARescuedCopyIsNeverWrittenOver) {
  folder.write("GameData.json.bad.1", "first");
  folder.write("GameData.json", "{");
  EXPECT_EQ(load(), GameData{});
  EXPECT_EQ(readFile(file + ".bad.1"), "first");
  EXPECT_EQ(readFile(file + ".bad.2"), "{");
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndLeavesWhatIsInTheWay) {
  // Makes a folder with the name of the save file, so the file cannot be written.
  folder.write("GameData.json/in the way", "kept");
  manager.SaveProgress();
  EXPECT_EQ(readFile(file + "/in the way"), "kept");
  EXPECT_THAT(lines, testing::SizeIs(1));
  EXPECT_EQ(manager.gameData, (GameData{7, 7}));
}

}  // namespace
}  // namespace tv
