#pragma once

#include <vector>

#include "engine/script.h"

namespace tv {

// A plainer decoration panel, silent and with one picker, that a scene may carry.
class PanelScene1 : public Component {
 public:
  void configure(Fields& fields) override;

 private:
  void MainPanel_btn();
  void bh2_btn();
  static Sequence wait1(Object copy);

  Object MainPanel;  // its first child holds the tab buttons
  std::vector<Object> MainPanel_array;
  Object boxh2_prefab;
  Object Obj_1;  // the current pick
};

}  // namespace tv
