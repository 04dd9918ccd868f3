/*
 * Tests the end of Level 1 and the decorating panel that follows: tabs of designs, one pick kept
 * for each container, a tick that closes the tabs and a button that leaves the level. Most tests
 * open the real level and switch its panel on directly, while the last builds a small plain panel
 * of its own. Taps go through the stage, and picks are told apart by which shared sprite an object
 * shows.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/game.h"
#include "levels/level1/scene1_script.h"
#include "support/stage.h"

namespace tv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Decorating : public testing::Test {
 protected:
  // The script belongs to the opened scene, so the reference is good only until that scene is
  // left.
  Scene1Script& openLevel() {
    stage.open(R"({"include": "Level1"})");
    return *findComponent<Scene1Script>();
  }
  void click(const Named& button) { stage.tap(button.position()); }

  // Expects the tab's frames two levels down, as children of its first child's first child.
  // Sprites are compared by address, and the result is empty when no frame is marked.
  static std::vector<std::string> markedIn(const Object& tab) {
    std::vector<std::string> marked;
    for (const Object& frame : tab.child(0).child(0).children()) {
      if (&frame.sprite() == &resourceSprite("Selected")) marked.push_back(frame.name());
    }
    return marked;
  }

  Game game{testConfig()};
  Stage stage{game.engine()};
};

TEST_F(Decorating, TheLevelEndUnlocksLevel2AtOnceAndSilencesAClothThatIsStillHeld) {
  Scene1Script& level = openLevel();
  const Object cloth = find("DustingClothClean");
  cloth.setPosition({0, -3});
  makeDraggable<L1PU9CleanDrag2>(cloth);
  // The cloth is pressed and not let go, so its sound can stop only because the level ends.
  stage.press(cloth.position());
  ASSERT_TRUE(find("DCSound").playing());

  level.Panels_fun();
  // Read before any time passes, so the unlocking cannot hang on the panel's arrival.
  EXPECT_EQ(preferences().getInt("Level2"), 1);
  stage.run(2);
  EXPECT_FALSE(find("DCSound").playing());
  EXPECT_TRUE(level.MainPanel.active());
}

// The picks come faster than they settle.
TEST_F(Decorating, EveryDesignReplacesThePickBeforeIt) {
  openLevel().MainPanel.activate();
  for (const auto& [tab, design] : {std::pair{"BrushH", "BrushHolderBH/Cup"},
                                    {"BoxHolder", "BoxHolder1/Box"},
                                    {"BH1Blender", "BH1Blender/Stand"},
                                    {"BH2Blender", "BH2Blender/Bowl"}}) {
    click(fmt::format("{}_Button", tab));
    const Object container = find(fmt::format("{}_Container", tab));
    for (int n = 1; n <= 6; ++n) {
      // For the tab BrushH and n = 2 this taps BrushHPicker2 and expects the sprite
      // BrushHolderBH/Cup_2.
      const std::string option = fmt::format("{}Picker{}", tab, n);
      click(option);
      stage.run(0.15);
      // Even this soon after the tap, the earlier pick must be gone from the container.
      ASSERT_THAT(container.children(), SizeIs(1)) << option;
      EXPECT_EQ(&container.child(0).sprite(), &resourceSprite(fmt::format("{}_{}", design, n)));
      EXPECT_THAT(markedIn(find(tab)), ElementsAre(option));
    }
  }
  stage.run(1);
}

TEST_F(Decorating, TheTickClosesTheTabsAndKeepsThePicksAndATabOpensAgain) {
  Scene1Script& level = openLevel();
  level.MainPanel.activate();
  const Object tab = find("BrushH");
  click("BrushHPicker2");
  EXPECT_FALSE(level.PanelTick.active());
  stage.run(1);

  // Closing clears the mark in the tab, but the chosen cup stays in its container.
  click("PanelTick");
  EXPECT_FALSE(tab.active());
  EXPECT_FALSE(level.PanelTick.active());
  EXPECT_THAT(markedIn(tab), IsEmpty());
  EXPECT_EQ(&find("BrushH_Container").child(0).sprite(), &resourceSprite("BrushHolderBH/Cup_2"));

  click("BrushH_Button");
  click("BrushHPicker5");
  stage.run(1);
  EXPECT_TRUE(level.PanelTick.active());

  // A handle of its own, because the level reference must not be used once the level is left; the
  // handle turns false when its object is gone.
  const Object panel = level.MainPanel;
  click("NextBtn");
  EXPECT_FALSE(panel) << "the level has not been left";
}

TEST_F(Decorating, ThePlainPanelMarksItsOpenTabAndKeepsOnePick) {
  stage.open(R"(
    {"name": "MainPanel", "components": {"PanelScene1": {"MainPanel_array": ["A", "B"]}},
     "children": [
      {"children": [
        {"name": "A_Button", "sprite": "resources/selection", "at": [-1, 2], "click": "MainPanel_btn"},
        {"name": "B_Button", "sprite": "resources/Selected", "at": [1, 2], "click": "MainPanel_btn"}]},
      {"name": "A"},
      {"use": "picker", "name": "B", "folder": "BoxHolder1", "design": "Box", "handler": "bh2_btn",
       "active": false}]},
    {"name": "BHContainter"},
    {"name": "boxh2_prefab", "sprite": "resources/selection", "active": false,
     "children": [{"sprite": "resources/selection"}]})");

  click("B_Button");
  // In this panel the open tab's button wears selection and the other wears Selected, the reverse
  // of what the names suggest.
  EXPECT_EQ(&find("A_Button").sprite(), &resourceSprite("Selected"));
  EXPECT_EQ(&find("B_Button").sprite(), &resourceSprite("selection"));

  click("B1");
  click("B4");
  stage.run(1);
  const Object container = find("BHContainter");
  ASSERT_THAT(container.children(), SizeIs(1));
  // The design goes on the child of the copied prefab, not on the copy itself, and takes the
  // _front picture.
  EXPECT_EQ(&container.child(0).child(0).sprite(), &resourceSprite("BoxHolder1/Box_4_front"));
  EXPECT_EQ(container.child(0).scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace tv
