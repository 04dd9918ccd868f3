#pragma once

#include <vector>

#include "engine/script.h"

namespace tv {

// The contents of a bowl, which change frame by frame and swirl while they are stirred.
class BowlMixingAnimation : public Component {
 public:
  void configure(Fields& fields) override;
  void start() override { limit = animArray.size(); }

  void StartAnimation();
  void Animate();
  void ShakeLayer() { layerFlip(); }
  // A later start goes on from the next frame.
  void StopAnimation();
  // Once every frame has been shown: the tool `outObj` leaves, and `inObj` comes in.
  void CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX,
                         float inObjPosY, float moveDuration);

  std::vector<const Sprite*> animArray;
  float waitInSeconds = 0;   // between frames
  std::string NameOfSprite;  // the object that shows them

 private:
  Sequence layerFlip();

  std::size_t limit = 0;           // frames in all
  std::size_t counterOfLimit = 0;  // frames shown
  bool Flag = true;                // whether it may be started
};

}  // namespace tv
