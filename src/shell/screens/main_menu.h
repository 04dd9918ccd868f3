/*
 * Declares the main menu: a banner on start and four button handlers.
 */
#pragma once

#include "engine/script.h"

namespace tv {

class MainMenu_Script : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override;

  Sequence Play_Btn();
  void Policy();
  void rate();
  void more();
};

}  // namespace tv
