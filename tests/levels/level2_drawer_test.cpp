/*
 * Packs kits into the brush box, wipes the bag and picks designs in level 2, each time with
 * actions that overlap. The fixture opens the drawer first. The tests then act before an earlier
 * animation or sound has ended, and check the state that is left once everything has settled.
 */
#include <gtest/gtest.h>

#include "levels/level2/l2_scene1_s.h"
#include "support/level_test.h"

namespace tv {
namespace {

class DressingTable : public LevelTest<L2Scene1S, 2> {
 protected:
  DressingTable() {
    stage.run(0.5);
    level().Drawer_Btn();
    stage.run(1);
  }

  void pack(const char* kit, double thenWait) { drop(kit, {-1.45, 2.5}, thenWait); }
};

TEST_F(DressingTable, AKitKeepsItsSizeAndPlaceWhenTheNextDropSquashesTheBox) {
  const Object kit = find("K5");
  // The place is worked out before any drop, from the parent the kit has at first. Later its
  // parent is the box, so a squash passed on to the kit would show in its scale or position.
  const Vec2 place = kit.parent().position() + Vec2{-1.36, 3};
  pack("K5", 0.5);
  pack("K1", 2);

  EXPECT_EQ(kit.parent(), find("brushBox"));
  EXPECT_NEAR(kit.scale().x, 0.75, 0.001);
  EXPECT_NEAR(lengthOf(kit.position() - place), 0, 0.001);
}

TEST_F(DressingTable, TheWipingFallsSilentWithTheLastSpotThoughTheFingerStaysDown) {
  level().TissueBBtn();
  stage.run(1);
  // Every spot but D3 counts as wiped, so wiping that one ends the job while the finger is still
  // down.
  for (DustSpot& spot : level().dust.spots) spot.done = spot.sprite != "D3";

  stage.carry("tissue", find("D3").position());
  EXPECT_TRUE(find("DCSound").playing());
  stage.run(2);

  EXPECT_TRUE(find("BagInd").shown());
  EXPECT_FALSE(find("DCSound").playing() || find("BagCleaningSound").playing());
}

TEST_F(DressingTable, QuickPicksLeaveOneWholeSetInTheLastDesign) {
  level().PanelTick.parent().activate();
  for (const std::string tab : {"KitT1ES", "Kit1", "KitT2ES"}) {
    // The tab and two designs are tapped 0.1 seconds apart, so the fifth is picked while the
    // second is still coming in. Only the fifth may remain, at full size.
    for (const std::string& button : {tab + "_Button", tab + "Picker2", tab + "Picker5"}) {
      stage.tap(find(button).position());
      stage.run(0.1);
    }
    stage.run(1);

    const std::vector<Object> sets = find(tab + "_Container").children();
    ASSERT_EQ(sets.size(), 1) << tab;
    EXPECT_EQ(sets[0].scale(), Vec2(1, 1)) << tab;
    for (const Object& kit : sets[0].children()) {
      EXPECT_EQ(kit.scale(), Vec2(1, 1)) << tab;
      EXPECT_NE(kit.sprite().name.find("_5"), std::string::npos) << kit.sprite().name;
    }
  }
}

}  // namespace
}  // namespace tv
