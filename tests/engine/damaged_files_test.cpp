// What the game reads from disk may have been cut short, overwritten or made by someone else.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/files.h"
#include "engine/json_reading.h"
#include "support/stage.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

class DamagedPreferences : public testing::Test {
 protected:
  Preferences reopen(const std::string& text) {
    scratch.write("preferences.json", text);
    return Preferences(folder);
  }
  // Names are sorted as text, which agrees with the order of the numbers as long as they have
  // equally many digits.
  std::vector<std::string> rescued() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("preferences.json.bad")) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
  }

  ScratchFolder scratch;
  const std::string folder = scratch.path().string();
  const std::string file = folder + "/preferences.json";
  std::vector<std::string> warnings;
  // Declared after `warnings`, which its callback fills, so the list exists before the first line
  // arrives and outlives the redirect.
  LogRedirect redirect{[this](LogLevel, std::string_view line) { warnings.emplace_back(line); }};
};

// Only the damaged value is lost, and a number is never wrapped into range.
TEST_F(DamagedPreferences, SoundKeysStayAndTheFileIsKeptAside) {
  // The large numbers are chosen to become 1 if wrapped: 4294967297 is 2^32 + 1, -4294967295 is 1
  // - 2^32, and 18446744073709551617 is 2^64 + 1. Each must read as 0 instead. Even 1.0 counts as
  // damage, as does a bad value under a key that is not asked for, while both ends of the int
  // range are sound.
  const struct {
    const char* text;
    int accept, level2, level3;
    bool damaged = true;
  } kCases[] = {
      {R"({"accept": 4294967297, "Level2": 1})", 0, 1, 0},
      {R"({"accept": 1, "Level3": -4294967295})", 1, 0, 0},
      {R"({"accept": 1, "Level3": 18446744073709551617})", 1, 0, 0},
      {R"({"accept": 1, "Level2": 1, "Level3": 1, "Level4": 1, "extra": false})", 1, 1, 1},
      {R"({"accept": 1, "Level2": 1, "Level3": 1.0})", 1, 1, 0},
      {R"({"accept": 1, "Level2": [1], "Level3": {"x": null}})", 1, 0, 0},
      {R"({"accept": -2147483648, "Level2": 2147483647})", -2147483648, 2147483647, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Clearing the folder restarts the numbering of rescued copies, so each case can expect
    // .bad.1.
    fs::remove_all(folder);
    const Preferences store = reopen(c.text);
    EXPECT_EQ(store.getInt("accept"), c.accept);
    EXPECT_EQ(store.getInt("Level2"), c.level2);
    EXPECT_EQ(store.getInt("Level3"), c.level3);

    // A file with no damage is simply read; any other is set aside, and what was sound is
    // written at once, so that the next start finds it even if the game writes nothing.
    EXPECT_EQ(fs::exists(file + ".bad.1"), c.damaged);
    // A second opening reads what the first one wrote back. Had that been damaged too, there would
    // be a .bad.2.
    const Preferences next(folder);
    EXPECT_EQ(next.getInt("accept"), c.accept);
    EXPECT_EQ(next.getInt("Level2"), c.level2);
    EXPECT_EQ(next.getInt("Level3"), c.level3);
    EXPECT_FALSE(fs::exists(file + ".bad.2"));
  }
}

TEST_F(DamagedPreferences, AnOversizedOrDeepFileIsDamagedWithoutBeingRead) {
  // The first and last texts are well-formed and hold a sound Level2, yet 0 is expected: a file
  // too large or too deep is given up whole, unlike one with a single bad value.
  const std::string kCases[] = {
      R"({"Level2": 1, "pad": ")" + std::string(70'000, 'x') + "\"}",
      std::string(50'000, '['),
      R"({"Level2": 1, "x": )" + std::string(100, '[') + std::string(100, ']') + "}",
  };
  for (const std::string& text : kCases) {
    warnings.clear();
    fs::remove_all(folder);
    EXPECT_EQ(reopen(text).getInt("Level2"), 0);
    EXPECT_EQ(readFile(file + ".bad.1"), text);
    EXPECT_THAT(warnings, SizeIs(1));
    // The warning stays short however large the file was.
    EXPECT_THAT(warnings, Each(SizeIs(testing::Lt(400))));
  }
}

// Each rescued copy keeps its own name, up to the newest few.
TEST_F(DamagedPreferences, EveryRescuedCopyIsKeptUntilThereAreTooMany) {
  // Each round leaves one damaged file, two more than are kept, so numbers 1 and 2 must be gone
  // and 3 is the oldest left.
  for (int damaged = 1; damaged <= kRescuedCopies + 2; ++damaged) {
    reopen("{" + std::to_string(damaged));
  }
  std::vector<std::string> expected;
  for (int number = 3; number <= kRescuedCopies + 2; ++number) {
    expected.push_back("preferences.json.bad." + std::to_string(number));
  }
  EXPECT_EQ(rescued(), expected);
  // The text carries its round's number, which shows that copies are not renumbered when old ones
  // are dropped.
  EXPECT_EQ(readFile(file + ".bad.3"), "{3");
  EXPECT_EQ(readFile(file + ".bad." + std::to_string(kRescuedCopies + 2)),
            "{" + std::to_string(kRescuedCopies + 2));
}

TEST_F(DamagedPreferences, TheWarningQuotesNoRawBytes) {
  // The text holds bytes that are not UTF-8 and a line break; the warning must show the former as
  // a written-out \xff and stay on one line.
  reopen("{\"Level2\": 1, \"Lev\xff\xfe\n");
  ASSERT_THAT(warnings, SizeIs(1));
  EXPECT_THAT(warnings[0], AllOf(Not(HasSubstr("\xff")), Not(HasSubstr("\n")), HasSubstr("\\xff")));
}

// A kill may leave a draft behind, or anything else may stand in its place.
TEST(StoredFiles, AStaleDraftOfAnyKindDoesNotBlockAWrite) {
  const ScratchFolder scratch;
  const std::string file = (scratch.path() / "preferences.json").string();
  // The draft's name is taken in turn by a folder with contents, a plain file and a symbolic link.
  scratch.write("preferences.json.tmp/inside/deeper", "old");
  writeFileAtomically(file, "first");
  scratch.write("preferences.json.tmp", "half of a draft");
  writeFileAtomically(file, "second");
  fs::create_symlink(scratch.path() / "elsewhere", file + ".tmp");
  writeFileAtomically(file, "third");
  EXPECT_EQ(readFile(file), "third");
  // Writing through the link would have created its target.
  EXPECT_FALSE(fs::exists(scratch.path() / "elsewhere"));
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST(StoredFiles, AReadStopsAtItsLimit) {
  const ScratchFolder scratch;
  const std::string file = scratch.write("big", std::string(100'000, '[')).string();
  EXPECT_EQ(readFile(file, 100'000).size(), 100'000U);
  // The limit is inclusive: 100,000 bytes pass at 100,000, and one less throws rather than
  // returning a shortened text.
  EXPECT_THROW(readFile(file, 99'999), std::system_error);
}

TEST(JsonReading, DepthIsBoundedAndErrorsQuoteOnlyAnExcerpt) {
  EXPECT_EQ(parseJson("[[[1]]]", {.depth = 3}), nlohmann::json::parse("[[[1]]]"));
  // Objects and arrays count alike, so the second text is four deep. The last two are never
  // closed, and must be refused for their depth before the missing ends are noticed.
  const struct {
    std::string text;
    int depth;
  } kTooDeep[] = {
      {"[[[1]]]", 2},
      {R"({"a": {"b": [{}]}})", 3},
      {std::string(1 << 20, '['), 64},
      {repeated(R"({"a":)", 100'000), 64},
  };
  for (const auto& tooDeep : kTooDeep) {
    EXPECT_THAT([&] { parseJson(tooDeep.text, {.depth = tooDeep.depth}); },
                testing::ThrowsMessage<JsonTooDeep>(HasSubstr("nested more than")));
  }
  try {
    parseJson("[1, \"\x1b\xff");
    FAIL();
  } catch (const JsonError& error) {
    EXPECT_THAT(error.what(), AllOf(Not(HasSubstr("\x1b")), Not(HasSubstr("\xff"))));
    // The position tells where the text broke, since the message may not quote its raw bytes.
    EXPECT_GT(error.byte, 0U);
  }
  // The deadline has already come when parsing starts, and the array is long enough that the clock
  // is consulted before its end.
  EXPECT_THROW(parseJson("[" + repeated("1,", 100'000) + "1]",
                         {.deadline = std::chrono::steady_clock::now()}),
               JsonTooSlow);
  // Deep nesting shrinks to a mark, and a long string is cut.
  EXPECT_EQ(excerpt(nlohmann::json::parse(std::string(30, '[') + std::string(30, ']'))), "[...]");
  EXPECT_THAT(excerpt(std::string(10'000, 'x')), SizeIs(testing::Lt(80)));
}

}  // namespace
}  // namespace tv
