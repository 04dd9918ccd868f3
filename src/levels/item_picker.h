#pragma once

#include <string>
#include <vector>

#include "engine/script.h"

// A picker is a row of option frames, each a button that holds the picture of one design.
namespace tv {

struct Design {
  std::string name;    // a word, "_" and the number: "Bag_3"
  std::size_t index;   // the number less one, for position tables
  std::string folder;  // of its drawings among the resources: "Bags/"

  const Sprite& sprite(const std::string& suffix = "") const {
    return resourceSprite(folder + name + suffix);
  }
  // Its entry in a table of positions.
  Vec2 placeIn(const std::vector<Vec2>& table) const;
};

// The design of the frame that was just clicked.
Design pressedDesign(const std::string& folder);
// The same, and that frame is now the only one marked.
Design chooseDesign(const std::string& folder);

void clearMarks(const Object& optionList);

// Opens the tab of the button that was just clicked, and closes the rest. False if it has none.
bool openPressedTab(const std::vector<Object>& tabs);

// A new copy of `prefab` in `container`, in the place of what was there.
Object replaceDesign(const Object& prefab, const Named& container);

// The sparkle of a fresh pick. Awaited, it ends `seconds` later with `tick` shown, by which the
// child keeps what they have picked.
struct [[nodiscard]] Sparkle : Wait {
  Object tick;

  void await_resume() const { tick.activate(); }
};
Sparkle sparkle(const std::string& particles, double seconds, const Object& tick);

// How a fresh copy settles whose parts wait at scale 0: it sparkles, stands at its full size at
// once, and its parts pop up one after another, `gaps` apart.
struct InTurn {
  std::string particles;
  double sparkle;  // seconds
  Ease ease;
  std::vector<double> gaps;
};
// Reads `*copy` anew after each wait, for the child may have picked again.
Sequence popUpInTurn(const Object* copy, Object tick, InTurn turn);

}  // namespace tv
