/*
 * Finds out which design was picked from the button just clicked, marks its frame, and brings a
 * fresh copy of a prefab on stage. The number of a design is read from the name of the picture in
 * its frame, so renaming a picture changes which position it gets.
 */
#include "levels/item_picker.h"

#include <charconv>

namespace tv {

Vec2 Design::placeIn(const std::vector<Vec2>& table) const {
  if (index >= table.size()) throw SceneFault("the design \"" + name + "\" has no position");
  return table[index];
}

Design pressedDesign(const std::string& folder) {
  const std::string& path = selectedObject().child(0).sprite().name;
  const std::string name = path.substr(path.rfind('/') + 1);
  // "Bags/Bag_3" gives the name "Bag_3", the digits "3" and so index 2. Without an underscore,
  // npos + 1 wraps to 0 and the whole name is parsed; if it doesn't start with a digit, the number
  // stays 0 and the design is refused.
  const std::string digits = name.substr(name.find('_') + 1);
  std::size_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (number == 0) throw SceneFault("the design \"" + name + "\" has no number");
  return {name, number - 1, folder};
}

Design chooseDesign(const std::string& folder) {
  const Object frame = selectedObject();
  // All the frames are unmarked first, the pressed one among them, so its mark must be set
  // afterwards.
  clearMarks(frame.parent());
  frame.setSprite(resourceSprite("Selected"));
  // The hand that shows how to pick stays with the list until the child has picked.
  for (const Object& beside : frame.parent().parent().children()) {
    if (beside.name() == "PickerInd") beside.hide();
  }
  return pressedDesign(folder);
}

void clearMarks(const Object& optionList) {
  for (const Object& frame : optionList.children()) frame.setSprite(resourceSprite("selection"));
}

bool openPressedTab(const std::vector<Object>& tabs) {
  bool opened = false;
  for (const Object& tab : tabs) {
    // The names make the link: the tab "Bag" belongs to the button "Bag_Button".
    const bool pressed = tab.name() + "_Button" == selectedObject().name();
    tab.setActive(pressed);
    opened = opened || pressed;
  }
  return opened;
}

Sparkle sparkle(const std::string& particles, double seconds, const Object& tick) {
  play(particles);
  return {{seconds}, tick};
}

// `copy` points to the caller's variable, which must outlive the sequence. The copy needs one part
// more than there are gaps: with gaps of 0.2 and 0.3, part 0 pops up right after the sparkle, part
// 1 at 0.2 s and part 2 at 0.5 s.
Sequence popUpInTurn(const Object* copy, Object tick, InTurn turn) {
  co_await sparkle(turn.particles, turn.sparkle, tick);

  copy->scaleTo({1, 1}, 0);
  copy->child(0).scaleTo({1, 1}, 0.15, turn.ease);
  for (std::size_t part = 1; part <= turn.gaps.size(); ++part) {
    co_await wait(turn.gaps[part - 1]);

    copy->child(static_cast<int>(part)).scaleTo({1, 1}, 0.15, turn.ease);
  }
}

Object replaceDesign(const Object& prefab, const Named& container) {
  for (const Object& previous : container.children()) previous.destroy();
  Object copy = prefab.instantiate();
  copy.setParent(container);
  return copy;
}

}  // namespace tv
