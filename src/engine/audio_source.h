#pragma once

#include "engine/devices.h"

namespace tv {

// Whether it is playing follows from the game's clock, whatever the speaker does.
class AudioSource {
 public:
  const Clip* clip = nullptr;
  bool loop = false;
  float volume = 1;

  // From the start, or from where it was paused.
  void play();
  void stop();
  void pause();
  bool playing() const;

 private:
  int voice_ = 0;
  long endTick_ = 0;
  long ticksLeft_ = 0;  // above 0 only while paused
};

}  // namespace tv
