/*
 * Turns the music and the effects into one stereo block. Control calls only change state; mix()
 * then scales the music in place, adds each effect on top, drops those that are done and limits
 * the sum last. Both kinds of sound go through nextGain(), which moves a fade one step per stereo
 * frame, so a stopped sound needs further mix() calls to die away.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace tv {
namespace {

constexpr float kFadeStep = 1 / (0.008F * Mixer::kRate);
// Clips peak below -3 dBFS, so two at once stay under the ceiling without the limiter.
constexpr float kHeadroom = 0.67F;
constexpr float kCeiling = 0.95F;
constexpr float kLimiterRecovery = 1 / (0.25F * Mixer::kRate);

}  // namespace

void Mixer::play(int voice, const Samples& samples, bool loop, float volume) {
  // The old sound keeps its own entry and fades out beside the new one.
  stop(voice);
  // Clips begin softly by themselves; fading in would blunt a snip or a pop.
  effects_.emplace(voice, Sound{.samples = &samples,
                                .loop = loop,
                                .volume = volume,
                                .fade = loop || suspended_ ? 0.F : 1.F});
}

void Mixer::playStream(int voice, float volume) {
  stop(voice);
  streamVoice_ = voice;
  stream_ = {.volume = volume};
}

void Mixer::stop(int voice) {
  if (voice == streamVoice_) stream_.stopped = true;
  for (auto& [owner, sound] : effects_) {
    if (owner == voice) sound.stopped = true;
  }
}

void Mixer::setPaused(int voice, bool paused) {
  if (voice == streamVoice_) stream_.paused = paused;
  for (auto& [owner, sound] : effects_) {
    if (owner == voice) sound.paused = paused;
  }
}

bool Mixer::streamTaken() const { return !stream_.stopped; }
bool Mixer::streamSounding() const { return !held(stream_) || stream_.fade > 0; }

void Mixer::mix(std::span<float> stereo, bool withMusic) {
  if (!withMusic) stream_.fade = 0;
  for (std::size_t i = 0; withMusic && i + 1 < stereo.size(); i += 2) {
    const float gain = nextGain(stream_);
    stereo[i] *= gain;
    stereo[i + 1] *= gain;
  }
  for (auto& [voice, sound] : effects_) addEffect(sound, stereo);
  std::erase_if(effects_, [](const auto& entry) {
    const Sound& sound = entry.second;
    // A loop wraps to 0 before this test, so only a clip that ran out matches its size; an empty
    // one goes at once.
    return (sound.stopped && sound.fade <= 0) || sound.position == sound.samples->size();
  });
  limit(stereo);
}

float Mixer::nextGain(Sound& sound) const {
  sound.fade = std::clamp(sound.fade + (held(sound) ? -kFadeStep : kFadeStep), 0.F, 1.F);
  return sound.fade * sound.volume * kHeadroom;
}

void Mixer::addEffect(Sound& sound, std::span<float> stereo) const {
  const Samples& samples = *sound.samples;
  for (std::size_t i = 0; i + 1 < stereo.size() && sound.position < samples.size(); i += 2) {
    // Returning before the position moves lets a paused sound resume where it faded out.
    if (held(sound) && sound.fade <= 0) return;
    const float value = static_cast<float>(samples[sound.position++]) / 32768 * nextGain(sound);
    stereo[i] += value;
    stereo[i + 1] += value;
    if (sound.loop && sound.position == samples.size()) sound.position = 0;
  }
}

void Mixer::limit(std::span<float> stereo) {
  for (float& sample : stereo) {
    // Runs twice per stereo frame, hence the half.
    limiterGain_ += (1 - limiterGain_) * kLimiterRecovery / 2;
    // The gain falls at once: a sample of 1.9 at gain 1 sets it to 0.5 and leaves as 0.95.
    if (std::abs(sample) * limiterGain_ > kCeiling) limiterGain_ = kCeiling / std::abs(sample);
    sample *= limiterGain_;
  }
}

}  // namespace tv
