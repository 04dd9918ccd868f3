#pragma once

#include <optional>
#include <string>

#include "engine/random.h"
#include "playtest/player.h"

namespace tv {

// Plays in any allowed order, badly, with mischief in between. When that has led nowhere for a
// while it calms down and plays one gesture with care, which must then succeed.
class Toddler : public Player {
 public:
  Toddler(Hand& hand, std::uint64_t seed);

 private:
  void takeTurn() override;
  void notice(const Deed& deed) override;

  bool tryGesture();
  void closePanels();
  bool findWayInMenus();

  void makeMischief();
  void strayTaps(Vec2 point);
  void scribbleFrom(Vec2 point);
  void pounce();
  void openPanel();
  void wander(double seconds);
  void fidget();
  bool mayPress(Vec2 point) const;

  bool chance(float share) { return random_.between(0, 1) < share; }
  template <class T>
  const T& oneOf(const std::vector<T>& choices) {
    return choices[random_.below(static_cast<int>(choices.size()))];
  }
  Vec2 anywhere();
  Vec2 somethingInteresting();
  Vec2 somewhereOn(const Object& object);

  Random random_;
  float mischief_;  // the share of turns that go to it; children differ
  std::string scene_;
  int doneCount_ = -1;
  long lastProgress_ = 0;
  std::string strayedIn_;  // the task in whose menus it has clicked out of turn
};

}  // namespace tv
