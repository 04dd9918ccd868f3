#pragma once

#include <array>

#include "engine/script.h"

namespace tv {

// A room for each level, which is messy until the level has been played to its end.
class LevelSelection_Script : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override;

  void Home_Btn();
  void more();

 private:
  static constexpr int kLevels = 4;

  // Bound as Level1_Btn to Level4_Btn.
  Sequence Level_Btn(int level);
  void showTidied(int level) const;

  struct Room {
    Object dirt;   // L1ObjectsDirt, ...
    Object clean;  // L1ObjectsClean, ...
  };
  std::array<Room, kLevels> rooms_;
};

}  // namespace tv
