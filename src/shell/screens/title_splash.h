#pragma once

#include "engine/script.h"

namespace tv {

// The logo drops in, and a bar fills while the advertisements load.
class SplashLoading_Script : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override { routine(); }

 private:
  Sequence routine();

  Object BarBack;  // its first child is the fill
  Object text;
  Object Title;
  // Where the bar and its label come to rest.
  Object Bar_In;
  Object text_In;
};

}  // namespace tv
