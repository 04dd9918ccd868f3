#pragma once

#include <vector>

#include "engine/script.h"

namespace tv {

// Fills a bar over a random picture, then opens the scene that GameManager names.
class Loading_Script : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override { routine(); }

  void RandomBG();

 private:
  Sequence routine();

  Object BarBack;  // its first child is the fill
  Object Bg;
  std::vector<const Sprite*> BG_Array;
};

// A marker without behaviour.
class LoadingManager : public Component {};

}  // namespace tv
