#pragma once

#include "engine/script.h"

// Both keep their object across scenes and do not look for an earlier copy, so they belong in a
// scene that is entered once.
namespace tv {

// Plays "BGSound" from its beginning.
class BGSound_Script : public Component {
 public:
  void start() override {
    object().keepAcrossScenes();
    play("BGSound");
  }
};

// Plays "s_bg" unless it is playing.
class BgSoundScript : public Component {
 public:
  void start() override {
    object().keepAcrossScenes();
    keepPlaying("s_bg");
  }
};

}  // namespace tv
