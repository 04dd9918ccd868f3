#include "levels/item_picker.h"

#include <charconv>

namespace tv {

Design chooseDesign(const std::string& folder) {
  const Object frame = selectedObject();
  clearMarks(frame.parent());
  frame.setSprite(resourceSprite("Selected"));
  // The hand that shows how to pick stays with the list until the child has picked.
  for (const Object& beside : frame.parent().parent().children()) {
    if (beside.name() == "PickerInd") beside.hide();
  }

  const std::string& path = frame.child(0).sprite().name;
  const std::string name = path.substr(path.rfind('/') + 1);
  std::size_t number = 0;
  std::from_chars(name.data() + name.find('_') + 1, name.data() + name.size(), number);
  if (number == 0) throw SceneFault("the design \"" + name + "\" has no number");
  return {name, number - 1, folder};
}

void clearMarks(const Object& optionList) {
  for (const Object& frame : optionList.children()) frame.setSprite(resourceSprite("selection"));
}

Object replaceDesign(const Object& prefab, const Named& container) {
  for (const Object& previous : container.children()) previous.destroy();
  Object copy = prefab.instantiate();
  copy.setParent(container);
  return copy;
}

}  // namespace tv
