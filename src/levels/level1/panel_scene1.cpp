/*
 * Runs a small decoration panel with two button handlers: one marks and opens the pressed tab, the
 * other puts the pressed box design into its container and lets it swell, then settle.
 */
#include "levels/level1/panel_scene1.h"

#include "levels/item_picker.h"

namespace tv {

void PanelScene1::configure(Fields& fields) {
  MainPanel = fields.object("MainPanel");
  MainPanel_array = fields.objects("MainPanel_array");
  boxh2_prefab = fields.object("boxh2_prefab");
  bind("MainPanel_btn", &PanelScene1::MainPanel_btn);
  bind("bh2_btn", &PanelScene1::bh2_btn);
}

// Here it is the open tab that has the plain frame.
void PanelScene1::MainPanel_btn() {
  for (const Object& button : MainPanel.child(0).children()) {
    button.setSprite(resourceSprite("Selected"));
  }
  if (openPressedTab(MainPanel_array)) selectedObject().setSprite(resourceSprite("selection"));
}

void PanelScene1::bh2_btn() {
  const Design design = pressedDesign("BoxHolder1/");
  Obj_1 = replaceDesign(boxh2_prefab, "BHContainter");
  Obj_1.setSprite(design.sprite());
  Obj_1.child(0).setSprite(design.sprite("_front"));
  Obj_1.scaleTo({1.2, 1.2}, 0.3);
  wait1(Obj_1);
}

// Takes its own copy of the handle, since another pick within the 0.3 seconds would replace Obj_1;
// an empty handle is skipped.
Sequence PanelScene1::wait1(Object copy) {
  co_await wait(0.3);

  if (copy) copy.scaleTo({1, 1}, 0.2);
}

}  // namespace tv
