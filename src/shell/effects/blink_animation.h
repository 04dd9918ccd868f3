#pragma once

#include <vector>

#include "engine/script.h"

namespace tv {

// Shows a list of sprites one after another, from the moment that it comes to life.
class BlinkAnimation : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override { waitforAnim(); }

  // Plays the frames again, beside any run that is under way.
  void statCardAnimation() { waitforAnim(); }
  // Plays them backwards, once, on the object of that name.
  void repeatAnimation(const std::string& name) { repeatAnimation2(name); }

  std::vector<const Sprite*> animArray;
  float time = 0.5;  // before each frame
  bool loop = false;

 private:
  Sequence waitforAnim();
  Sequence repeatAnimation2(std::string name);
};

}  // namespace tv
