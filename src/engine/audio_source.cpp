/*
 * Keeps a sound's state in ticks of the engine's clock and tells the speaker, if there is one,
 * about each change. While it plays, endTick_ lies ahead of now; while it is paused, ticksLeft_
 * holds the rest.
 */
#include "engine/audio_source.h"

#include <limits>
#include <utility>

#include "engine/engine.h"
#include "engine/ticks.h"

namespace tv {

void AudioSource::play() {
  if (voice_ == 0) voice_ = engine().newVoice();
  Speaker* speaker = engine().speaker();
  if (ticksLeft_ > 0) {
    endTick_ = engine().now() + std::exchange(ticksLeft_, 0);
    if (speaker) speaker->resume(voice_);
    return;
  }
  endTick_ = engine().now() + (loop ? std::numeric_limits<int>::max() : ticksFor(clip->seconds));
  if (speaker) speaker->play(voice_, *clip, loop, volume);
}

void AudioSource::stop() {
  if (engine().speaker() && (playing() || ticksLeft_ > 0)) engine().speaker()->stop(voice_);
  endTick_ = ticksLeft_ = 0;
}

void AudioSource::pause() {
  if (!playing()) return;
  // An end at tick 100, paused at 40, leaves 60. The check above keeps this over 0, by which
  // play() knows to resume.
  ticksLeft_ = std::exchange(endTick_, 0) - engine().now();
  if (engine().speaker()) engine().speaker()->pause(voice_);
}

bool AudioSource::playing() const { return engine().now() < endTick_; }

}  // namespace tv
