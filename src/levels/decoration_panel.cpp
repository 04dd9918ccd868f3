/*
 * Handles the buttons of the decoration panel, which the scene reaches by the names bound in
 * configure(). A tab button opens its own tab and closes the rest, the tick gives way to the Next
 * button, and Next puts the panel away and loads the level selection. Both of the latter also
 * reset the tabs.
 */
#include "levels/decoration_panel.h"

#include "levels/item_picker.h"
#include "shell/game_manager.h"

namespace tv {

void DecorationPanel::configure(Fields& fields) {
  MainPanel_Array = fields.objects("MainPanel_Array");
  PanelTick = fields.object("PanelTick");
  NextBtn = fields.object("NextBtn");
  bind("MainPanel_btn", &DecorationPanel::MainPanel_btn);
  bind("PanelTick_Btn", &DecorationPanel::PanelTick_Btn);
  bind("Nextbtn_fun", &DecorationPanel::Nextbtn_fun);
}

void DecorationPanel::MainPanel_btn() {
  play("Selection1Sound");
  openPressedTab(MainPanel_Array);
}

void DecorationPanel::PanelTick_Btn() {
  play("SelectBtnSound");
  NextBtn.activate();
  PanelTick.deactivate();
  resetTabs();
}

void DecorationPanel::Nextbtn_fun() {
  deactivate(NextBtn, object(), PanelTick);
  resetTabs();
  loadThroughLoading("LevelSelect");
}

void DecorationPanel::resetTabs() {
  for (const Object& tab : MainPanel_Array) {
    tab.deactivate();
    // The option list has to be the first child of the tab's first child. Its frames lose their
    // marks here, so a tab opened again shows nothing chosen.
    clearMarks(tab.child(0).child(0));
  }
}

}  // namespace tv
