/*
 * Checks the scene from loading to drawing, then the preference store and the log's colour tags.
 * The scene tests open JSON snippets through the stage and judge the result by object lookups, by
 * the batches of a composed frame or by the area its triangles cover. The store tests work on real
 * files in a scratch folder and make a new Preferences for a read, so that the value has to come
 * from disk.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>

#include "engine/files.h"
#include "support/stage.h"

namespace tv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares by the distance between two vectors, so rounding in either coordinate is tolerated.
MATCHER_P(Near, expected, "") { return lengthOf(arg - expected) < 1e-4F; }

class Scenes : public testing::Test {
 protected:
  Frame compose() {
    Frame frame;
    game.compose(frame);
    return frame;
  }

  // Sums the triangles of a composed frame, taking vertices in threes: half the absolute
  // determinant of two edges is a triangle's area. Overlaps count twice and opacity plays no part,
  // so the scenes measured here keep to one sprite or compare with zero.
  float drawnArea() {
    const Frame frame = compose();
    float area = 0;
    for (std::size_t i = 0; i < frame.vertices.size(); i += 3) {
      const Vec2 a = frame.vertices[i].position;
      const Affine triangle{frame.vertices[i + 1].position - a, frame.vertices[i + 2].position - a};
      area += std::abs(triangle.determinant()) / 2;
    }
    return area;
  }

  Engine game{testConfig()};
  Stage stage{game};
};

TEST_F(Scenes, LookupNeedsTheExactNameAndAnActiveAncestry) {
  stage.open(R"({"name": "shelf", "children": [{"name": "Cap", "at": [1, 0]}]},
                {"name": "Cap", "at": [2, 0]})");
  EXPECT_THROW(find("cap"), SceneFault);
  EXPECT_EQ(find("Cap").position().x, 1);
  // The first "Cap" stays active itself, but its parent does not, so the lookup moves on to the
  // one at x 2.
  deactivate("shelf");
  EXPECT_EQ(find("Cap").position().x, 2);
  deactivate("Cap");
  EXPECT_THROW(find("Cap"), SceneFault);
}

TEST_F(Scenes, BoundsAndReparentingFollowTheWorldTransform) {
  stage.open(
      R"({"name": "rod", "box": [2, 1], "at": [1, 1], "scale": [2, 1], "turn": 90, "hidden": true},
                {"name": "door", "box": [2, 2, 0, 1], "tilt": [120, 0]},
                {"name": "box", "at": [3, -1], "scale": 0.5, "turn": 30})");
  const Object rod = find("rod");
  // The box of 2 by 1 is scaled to 4 by 1, and the quarter turn makes that 1 by 4.
  EXPECT_THAT(rod.bounds().size(), Near(Vec2(1, 4)));
  // The box reaches from y 0 to 2; a tilt of 120 degrees multiplies y by cos 120 = -0.5, which
  // gives -1 to 0.
  EXPECT_THAT(find("door").bounds().min, Near(Vec2(-1, -1)));

  // The rod keeps its place in the world, so its own values are recomputed against the parent:
  // scale 2 / 0.5 = 4 and 1 / 0.5 = 2, angle 90 - 30 = 60.
  rod.setParent(find("box"));
  EXPECT_THAT(rod.position(), Near(Vec2(1, 1)));
  EXPECT_THAT(rod.scale(), Near(Vec2(4, 2)));
  EXPECT_NEAR(rod.angle(), 60, 1e-3);
}

TEST_F(Scenes, SortingIsGlobalAndHidingIsNotInherited) {
  stage.open(R"({"sprite": "shared/ui/tray", "order": 5, "hidden": true, "children": [
                  {"sprite": "shared/ui/hand", "order": 1}, {"sprite": "shared/ui/ring"}]},
                {"sprite": "shared/ui/arrow", "order": 3})");
  std::vector<std::string> drawn;
  for (const Batch& batch : compose().batches) drawn.push_back(batch.sprite->name);
  // The hand's order 1 counts against the whole scene, not from its parent's 5. The ring gives no
  // order and still comes after the arrow's 3, as its parent's 5 would place it. The hidden tray
  // is missing while its children are drawn.
  EXPECT_THAT(drawn, ElementsAre("shared/ui/hand", "shared/ui/arrow", "shared/ui/ring"));
}

TEST_F(Scenes, MasksClipTheirSpritesWhileActive) {
  stage.open(R"({"name": "window", "window": [2, 2], "turn": 30}, {"name": "hole", "hides": [1, 1]},
                {"masks": ["window", "hole"], "children": [{"name": "dim", "sprite": "shared/ui/dim"}]})");
  // The window leaves 2 x 2 = 4 whatever its turn, and the hole takes 1 away.
  EXPECT_NEAR(drawnArea(), 3, 1e-3);
  deactivate("hole");
  EXPECT_NEAR(drawnArea(), 4, 1e-3);
  // Half the sprite is left, and an edge through the middle of the window halves its area of 4.
  find("dim").setFill(0.5F);
  EXPECT_NEAR(drawnArea(), 2, 1e-3);
}

TEST_F(Scenes, MasksClipTheParticlesOfAnObjectWithABox) {
  stage.open(R"({"name": "hole", "hides": [20, 20]},
                {"use": "sparkles", "name": "burst", "box": [1, 1], "masks": ["hole"]})");
  play("burst");
  // Gives the burst time to emit, so that the zero below is the mask's doing; lifting the mask
  // then proves there was something to hide.
  stage.run(0.2);
  EXPECT_EQ(drawnArea(), 0);
  deactivate("hole");
  EXPECT_GT(drawnArea(), 0);
}

TEST_F(Scenes, WhatAnOpaquePanelHidesIsNotDrawn) {
  stage.open(R"({"sprite": "shared/ui/hand", "order": 1}, {"sprite": "shared/ui/ring", "order": 3},
                {"name": "panel", "sprite": "shared/places/vanity", "order": 2},
                {"sprite": "shared/ui/arrow", "at": [3.1, 0]})");
  // Of four sprites the hand, centred beneath the panel, drops out. The arrow at x 3.1 is still
  // drawn, and so is the ring, which is sorted above. Below full alpha the panel hides nothing and
  // all four return.
  EXPECT_EQ(compose().batches.size(), 3U);
  find("panel").setAlpha(0.9F);
  EXPECT_EQ(compose().batches.size(), 4U);
}

TEST_F(Scenes, SoundsAndParticlesKnowWhetherTheyPlay) {
  stage.open(R"({"name": "put", "sound": "put"}, {"name": "hum", "sound": "dryer", "loop": true},
                {"use": "sparkles", "name": "burst"}, {"use": "bubbles", "name": "foam"})");
  play("put", "hum", "burst", "foam");
  stage.tick(2);
  EXPECT_TRUE(find("put").playing() && find("burst").playing());
  stage.run(20);
  EXPECT_FALSE(find("put").playing() || find("burst").playing());
  EXPECT_TRUE(find("hum").playing() && find("foam").playing());

  // Stopping ends the emission, not the particles already out: they are still drawn a tick later
  // and have died off after two seconds.
  stop("foam");
  stage.tick();
  EXPECT_GT(drawnArea(), 0);
  stage.run(2);
  EXPECT_EQ(drawnArea(), 0);

  // The handle is taken first, because find() would throw once the object is inactive.
  const Object hum = find("hum");
  hum.deactivate();
  EXPECT_FALSE(hum.playing());
}

TEST_F(Scenes, LoadingNamesTheFileTheObjectAndWhatIsWrong) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"("colour": 1)", "unknown key \"colour\""},
      {R"("sprite": "shared/ui/nothing")", "unknown sprite"},
      {R"("sound": "nothing")", "unknown sound"},
      {R"("tap": "nothing")", "handler \"nothing\""},
      {R"("masks": ["nothing"])", "unknown object"},
      {R"("components": {"Nothing": {}})", "unknown component"},
      {R"("use": "nothing")", "unknown template"},
      {R"("use": "sparkles", "particles": {"bursts": 3})", "unknown key \"bursts\""},
      {R"("at": "left")", "must be [x, y]"},
  };
  for (const auto& [keys, complaint] : kCases) {
    // The fault sits in an object with a known name, so the message can be checked for the file,
    // the object and the complaint together.
    const std::string object = std::string(R"({"name": "jug", )") + keys + "}";
    EXPECT_THAT([&] { stage.open(object); },
                ThrowsMessage<FatalError>(
                    AllOf(HasSubstr("fixture.json"), HasSubstr("\"jug\""), HasSubstr(complaint))));
  }
}

// However deep or long the offending value, the complaint is one short line.
TEST_F(Scenes, ADeepOrHugeValueIsRefusedWithAShortLine) {
  std::string deepChildren;
  // These brackets are left unclosed, so the depth limit has to strike before the parser reaches
  // the end of the text.
  for (int i = 0; i < 100'000; ++i) deepChildren += R"({"name": "a", "children": [)";
  const std::pair<std::string, const char*> kCases[] = {
      {std::string(100'000, '[') + std::string(100'000, ']'), "nested more than"},
      {deepChildren, "nested more than"},
      {std::string(40, '[') + std::string(40, ']'), "in place of [...]"},
      {'"' + std::string(100'000, 'x') + '"', "in place of \"xxx"},
  };
  for (const auto& [objects, complaint] : kCases) {
    try {
      stage.open(objects);
      // Reached only if opening succeeds, which is itself the failure.
      ADD_FAILURE() << complaint;
    } catch (const FatalError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("fixture.json"), HasSubstr(complaint)));
      EXPECT_LT(std::string_view(error.what()).size(), 400U);
    }
  }
}

TEST(PreferenceStore, KeepsWhatIsWrittenAndSetsADamagedFileAside) {
  const ScratchFolder scratch;
  const std::string folder = (scratch.path() / "data").string();
  Preferences(folder).setInt("Level2", 1);
  Preferences(folder).setString("RibbonPP", "bow_2");
  EXPECT_EQ(Preferences(folder).getInt("Level2"), 1);
  EXPECT_EQ(Preferences(folder).getString("RibbonPP"), "bow_2");

  int copy = 0;
  // One text is cut off in the middle and the other is valid JSON of the wrong shape. Both read as
  // 0, even where Level2 was still legible, and the numbered copies .bad.1 and .bad.2 show that
  // the second does not overwrite the first.
  for (const char* damaged : {R"({"Level2": 1, "Lev)", "[1]"}) {
    writeFileAtomically(folder + "/preferences.json", damaged);
    EXPECT_EQ(Preferences(folder).getInt("Level2"), 0);
    EXPECT_EQ(readFile(folder + "/preferences.json.bad." + std::to_string(++copy)), damaged);
  }
}

TEST(PreferenceStore, AKillWhileWritingKeepsEveryUnlockedLevel) {
  const ScratchFolder scratch;
  const std::string folder = scratch.path().string();
  Preferences(folder).setInt("Level4", 1);
  // Forty rounds, from 0 to 9750 microseconds, spread the kill over different points of a write.
  for (useconds_t moment = 0; moment < 10000; moment += 250) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child loops until it is killed, so it cannot return into the test runner and run the
      // remaining tests a second time.
      for (Preferences store(folder);;) store.setInt("RandomBG", 1);
    }
    usleep(moment);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so the read below does not race with it.
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(Preferences(folder).getInt("Level4"), 1) << "killed after " << moment << " us";
  }
}

TEST(PreferenceStore, AnUnwritableFolderIsLoggedOnce) {
  int lines = 0;
  const LogRedirect redirect([&](LogLevel /*level*/, std::string_view /*text*/) { ++lines; });
  // /dev/null is not a directory, so nothing can be created beneath it, whatever the user's
  // rights. The values still live in memory, and the second failed write adds no line.
  Preferences store("/dev/null/data");
  store.setInt("accept", 1);
  store.setInt("Level2", 1);
  EXPECT_EQ(store.getInt("accept"), 1);
  EXPECT_EQ(lines, 1);
}

TEST(Log, ColourTagsShowOnlyOnATerminal) {
  // The closed tags vanish, while the lone <i> stays as plain text.
  EXPECT_EQ(renderColorTags("<color=red><b>no</b></color> <i>", false), "no <i>");
  // The hex pairs ff, 00 and 80 become 255, 0 and 128 in the terminal's colour code, and a reset
  // follows the text.
  EXPECT_EQ(renderColorTags("<color=#ff0080>no</color>", true), "\033[38;2;255;0;128mno\033[0m");
}

}  // namespace
}  // namespace tv
