/*
 * Lets automatic players loose on a small menu of tabs to test the playtest tools themselves. The
 * menu's component switches between pages, a walkthrough file lists the taps that lead out, and a
 * player carries them out through the hand, whose advance callback ticks the engine. One test
 * varies the seed of the toddler, the other checks that a loop left sounding is reported.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "playtest/toddler.h"
#include "support/stage.h"

namespace tv {
namespace {

// Like the panel that ends a level: a tab shows its design, the tick hides it and offers the way
// on.
class Tabs : public Component {
 public:
  void configure(Fields& fields) override {
    const Object design1 = fields.object("design1");
    const Object design2 = fields.object("design2");
    const Object tick = fields.object("tick");
    const Object next = fields.object("NextBtn");
    // Page 1 or 2 shows its own design and the tick; page 0 hides all three and shows the way on.
    const auto page = [=](int number) {
      design1.setActive(number == 1);
      design2.setActive(number == 2);
      tick.setActive(number != 0);
      next.setActive(number == 0);
    };
    for (const int number : {0, 1, 2}) {
      // Captures by value, because the handler runs long after configure has returned and its
      // locals are gone.
      bind("page" + std::to_string(number), [=] { page(number); });
    }
    bind("leave", [] { loadScene("LevelSelection"); });
  }
};

class PlaytestMenu {
 public:
  PlaytestMenu() {
    engine().components.add<Tabs>("Tabs");
    stage_.open(R"(
      {"name": "panel", "components": {"Tabs": {}}},
      {"name": "hum", "sound": "music", "loop": true},
      {"name": "tab1", "sprite": "shared/ui/tab", "box": [1, 1], "at": [-2, 0], "click": "page1"},
      {"name": "tab2", "sprite": "shared/ui/tab", "box": [1, 1], "at": [0, 0], "click": "page2"},
      {"name": "tick", "sprite": "shared/ui/tick", "box": [1, 1], "at": [2, 0], "click": "page0",
       "active": false},
      {"name": "design1", "sprite": "shared/ui/tab", "box": [1, 1], "at": [0, -2], "click": "",
       "active": false},
      {"name": "design2", "sprite": "shared/ui/tab", "box": [1, 1], "at": [0, -2], "click": "",
       "active": false},
      {"name": "NextBtn", "sprite": "shared/ui/next", "box": [1, 1], "at": [0, 3], "click": "leave",
       "active": false})");
    // Time moves in this menu when the hand advances, one engine tick for each call.
    hand.advance = [] { engine().tick(); };
  }

  // Takes a temporary of Player or of a type derived from it, so both tests share one walkthrough.
  void playWith(Player&& player) const {
    player.play(readWalkthrough({folder_.write("decorate.txt",
                                               "tap tab1\ntap design1\ntap tab2\ntap design2\ntap "
                                               "tick\ntap NextBtn\nscene LevelSelection")}));
  }

  Hand hand;

 private:
  Game game_{testConfig()};
  Stage stage_{game_.engine()};
  ScratchFolder folder_;
};

TEST(Playtest, TheToddlerFindsItsWayOutOfTabsThatItClickedOutOfTurn) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // A new menu for every seed, so a run starts from the closed tabs and a failure can be
    // repeated from its seed alone.
    PlaytestMenu menu;
    EXPECT_NO_THROW(menu.playWith(Toddler(menu.hand, seed))) << seed;
    EXPECT_EQ(engine().scene.name, "LevelSelection") << seed;
  }
}

TEST(Playtest, ALoopLeftSoundingAtTheLevelsEndFailsButAPausedOneDoesNot) {
  PlaytestMenu menu;
  play("hum");
  EXPECT_THAT([&] { menu.playWith(Player(menu.hand)); },
              testing::ThrowsMessage<PlayFailure>(testing::HasSubstr("\"hum\" is still looping")));
  // The same menu is played a second time, with the loop paused rather than stopped, and that must
  // pass.
  find("hum").pause();
  EXPECT_NO_THROW(menu.playWith(Player(menu.hand)));
}

}  // namespace
}  // namespace tv
