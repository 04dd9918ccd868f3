#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace tv {

// Adds the effects to the music. Every start, stop and pause is a short fade, so nothing clicks,
// and a limiter keeps the sum from clipping. Not thread-safe.
class Mixer {
 public:
  static constexpr int kRate = 44100;
  using Samples = std::vector<std::int16_t>;  // mono

  // `samples` must outlive the mixer.
  void play(int voice, const Samples& samples, bool loop, float volume);
  // Makes `voice` the one that controls the music passed to mix(). Only one can.
  void playStream(int voice, float volume);
  void stop(int voice);
  void setPaused(int voice, bool paused);
  void setSuspended(bool suspended) { suspended_ = suspended; }

  // Whether a voice controls the music, even a paused one.
  bool streamTaken() const;
  // Whether the music should advance: it is playing, or has yet to fade out.
  bool streamSounding() const;

  // `stereo` holds the next stretch of music, left and right in turn, and receives the mix.
  // `withMusic` is false when the music stood still and left it empty.
  void mix(std::span<float> stereo, bool withMusic);

 private:
  struct Sound {
    const Samples* samples = nullptr;  // null for the music
    bool loop = false;
    float volume = 1;
    bool paused = false;
    bool stopped = false;
    float fade = 0;
    std::size_t position = 0;
  };

  bool held(const Sound& sound) const { return sound.paused || sound.stopped || suspended_; }
  float nextGain(Sound& sound) const;
  void addEffect(Sound& sound, std::span<float> stereo) const;
  void limit(std::span<float> stereo);

  std::multimap<int, Sound> effects_;  // by voice; stopped ones stay until they have faded
  Sound stream_{.stopped = true};
  int streamVoice_ = 0;
  bool suspended_ = false;
  float limiterGain_ = 1;
};

}  // namespace tv
