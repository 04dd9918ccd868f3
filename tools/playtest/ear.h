#pragma once

#include <fstream>
#include <map>
#include <string>

#include "engine/devices.h"
#include "platform/mixer.h"

namespace tv {

// Stands in for the speaker: knows what is looping, and can record the game's mix.
class Ear : public Speaker {
 public:
  // With an empty name nothing is recorded. Throws FatalError.
  explicit Ear(const std::string& wavFile);
  ~Ear() override;

  void play(int voice, const Clip& clip, bool loop, float volume) override;
  void stop(int voice) override;
  void pause(int voice) override { setPaused(voice, true); }
  void resume(int voice) override { setPaused(voice, false); }
  void setSuspended(bool suspended) override { mixer_.setSuspended(suspended); }

  void recordTick();
  // The clip of a loop that is sounding, other than the music; empty if there is none.
  std::string loopingEffect() const;

 private:
  struct Loop {
    std::string clip;
    bool paused = false;
  };

  void setPaused(int voice, bool paused);
  void writeHeader();

  std::map<int, Loop> loops_;
  std::map<std::string, Mixer::Samples> decoded_;
  Mixer mixer_;
  std::ofstream wav_;
  std::uint32_t dataBytes_ = 0;
};

}  // namespace tv
