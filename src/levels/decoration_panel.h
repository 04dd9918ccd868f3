#pragma once

#include <vector>

#include "engine/script.h"

namespace tv {

// The tabs, the tick and the Next button of the panel that closes every level. It sits on
// `MainPanel`; the design buttons call their level's own pickers.
class DecorationPanel : public Component {
 public:
  void configure(Fields& fields) override;

 private:
  void MainPanel_btn();
  void PanelTick_Btn();
  void Nextbtn_fun();
  void resetTabs();

  std::vector<Object> MainPanel_Array;
  Object PanelTick;
  Object NextBtn;
};

}  // namespace tv
