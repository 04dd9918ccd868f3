/*
 * Tidies the lip bar of level 3 and picks its designs: things go into the white box, rubbish goes
 * into the bin, and the panel shows the chosen set. The fixture lets the level run for a second.
 * The box tests then place the box and make the things draggable themselves, while the rubbish
 * test plays the level's own opening in its order, up to the dusting that follows the last piece.
 */
#include <gmock/gmock.h>

#include "levels/level3/l3_scene1.h"
#include "support/level_test.h"

namespace tv {
namespace {

class LipBar : public LevelTest<L3Scene1, 3> {
 protected:
  LipBar() { stage.run(1); }

  void pack(const char* thing, double thenWait) { drop(thing, {1.02, -3}, thenWait); }
};

TEST_F(LipBar, AThingKeepsItsSizeWhenTheNextDropSquashesTheWhiteBox) {
  find("WhiteBox").setLocalPosition({1.02, -3.28});
  makeDraggable<L3SubScene3_Drag>("L5", "L11");
  // The short wait lets the second thing land while the box may still be moving from the first.
  // Equal scales at the end show that neither took on the squash.
  pack("L5", 0.45);
  pack("L11", 2);

  EXPECT_EQ(find("L5").parent(), find("WhiteBox"));
  EXPECT_NEAR(find("L5").scale().x, find("L11").scale().x, 0.001);
  EXPECT_EQ(level().count5, 2);
}

// The step that brings the finished glosses' tray raises these before they are offered; let go
// away from the box, each lies as low as it did before.
TEST_F(LipBar, AThingRaisedBeforeItIsOfferedAndLetGoAwayFromTheBoxLiesAtItsOwnOrderAgain) {
  find("WhiteBox").setLocalPosition({1.02, -3.28});
  const struct {
    const char* item;
    int raised;
    int resting;
  } kThings[] = {{"cream1", 8, 2}, {"L7", 9, 3}, {"L8", 10, 4}, {"L2", 11, 7}};
  // The raised order is set before the thing becomes draggable, so it must not be taken for the
  // resting one. cream1, for example, is raised to 8 and has to end at 2.
  for (const auto& [item, raised, resting] : kThings) {
    find(item).setOrder(raised);
    makeDraggable<L3SubScene4_Drag>(item);
    drop(item, {-2, 2}, 0.1);
    EXPECT_NE(find(item).parent(), find("WhiteBox")) << item;
    EXPECT_EQ(find(item).order(), resting) << item;
  }
}

// The rubbish has only rings, so a hand shows where it goes: for the first thing that still
// waits, and never while something is held.
TEST_F(LipBar, AHandCarriesTheFirstWaitingRubbishIntoTheMiddleOfTheBinsOpening) {
  const auto cueShown = [this](const char* cue) { return find(cue).shown(); };
  stage.run(1);
  ASSERT_TRUE(cueShown("LCapCue"));
  EXPECT_FALSE(cueShown("L6Cue"));

  // LCap is held away from the bin for a second: its own hand goes, and the hand for L6 must not
  // step in, since LCap still waits.
  stage.carry("LCap", {-2, 1});
  stage.run(1);
  EXPECT_FALSE(cueShown("LCapCue"));
  EXPECT_FALSE(cueShown("L6Cue"));

  stage.moveTo(find("DustbinMouth").bounds().centre());
  stage.release();
  stage.run(2);
  EXPECT_FALSE(find("LCap").shown()) << "it is in the bin";
  EXPECT_FALSE(cueShown("LCapCue"));
  EXPECT_TRUE(cueShown("L6Cue"));

  // The order is that of the hands, and each piece must be gone before the next is dropped. Only
  // with all four in the bin does the sponge become draggable.
  for (const char* rubbish : {"L6", "L15", "L24"}) {
    drop(rubbish, find("DustbinMouth").bounds().centre(), 2);
    EXPECT_FALSE(find(rubbish).shown()) << rubbish;
  }
  stage.run(2);
  EXPECT_NE(find("CleaningSponge").get<L3Scene1Drag>(), nullptr) << "the dusting begins";
}

TEST_F(LipBar, EveryDesignReplacesTheLastAndSettlesWholeAfterHastyPicks) {
  level().MainPanel.activate();
  const std::pair<std::string, const char*> pickers[] = {{"Glosses", "Gloss_Container"},
                                                         {"Blushes", "BlushOn_Container"},
                                                         {"Mascaras", "Mascara_Container"},
                                                         {"Boxes", "BoxL3_Container"}};
  for (const auto& [tab, container] : pickers) {
    SCOPED_TRACE(tab);
    stage.tap(find(tab + "_Button").position());
    // Six designs are tapped 0.1 seconds apart, far faster than the 1.5 seconds allowed for
    // settling. One copy may remain, that of the sixth, with it and its parts at full size.
    for (char design = '1'; design <= '6'; ++design) {
      stage.tap(find(tab + "Picker" + design).position());
      stage.run(0.1);
    }
    stage.run(1.5);

    ASSERT_EQ(find(container).children().size(), 1U);
    const Object copy = find(container).child(0);
    EXPECT_THAT(copy.sprite().name, testing::EndsWith("_6"));
    EXPECT_EQ(copy.scale(), Vec2(1, 1));
    for (const Object& part : copy.children()) EXPECT_EQ(part.scale(), Vec2(1, 1));
  }
}

}  // namespace
}  // namespace tv
