#include "platform/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "engine/log.h"
#include "platform/mixer.h"

namespace tv {
namespace {

constexpr int kBufferFrames = 1024;
constexpr float kStreamedSeconds = 12;  // longer clips are decoded as they play

class SilentSpeaker : public Speaker {
 public:
  // Not done at start-up, where it would hold up the first frame for a tenth of a second.
  ~SilentSpeaker() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

  void play(int /*voice*/, const Clip& /*clip*/, bool /*loop*/, float /*volume*/) override {}
  void stop(int /*voice*/) override {}
  void pause(int /*voice*/) override {}
  void resume(int /*voice*/) override {}
  void setSuspended(bool /*suspended*/) override {}
};

[[noreturn]] void throwUnreadable(const Clip& clip) {
  throw FatalError(fmt::format("cannot read sound {}: {}", clip.file, SDL_GetError()));
}

Mixer::Samples decode(const Clip& clip) {
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(clip.file.c_str()),
                                                                   Mix_FreeChunk);
  if (!chunk) throwUnreadable(clip);
  const auto* stereo = reinterpret_cast<const float*>(chunk->abuf);
  Mixer::Samples samples(chunk->alen / (2 * sizeof(float)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float middle = std::clamp((stereo[2 * i] + stereo[2 * i + 1]) / 2, -1.F, 1.F);
    samples[i] = static_cast<std::int16_t>(middle * 32767);
  }
  return samples;
}

// SDL_mixer decodes the clips and streams the music. Its own channels are not used, because they
// change volume only between buffers, which clicks.
//
// The audio thread takes `mutex_` while holding SDL's lock, so no other thread may call SDL_mixer
// while it holds `mutex_`.
class SdlSpeaker : public Speaker {
 public:
  SdlSpeaker() { Mix_SetPostMix(fillBuffer, this); }
  ~SdlSpeaker() override {
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  void play(int voice, const Clip& clip, bool loop, float volume) override {
    stop(voice);
    if (clip.seconds > kStreamedSeconds && !locked(&Mixer::streamTaken)) {
      stream(clip, loop);
      locked(&Mixer::playStream, voice, volume);
      return;
    }
    auto known = decoded_.find(clip.file);
    if (known == decoded_.end()) known = decoded_.emplace(clip.file, decode(clip)).first;
    locked(&Mixer::play, voice, known->second, loop, volume);
  }
  void stop(int voice) override { locked(&Mixer::stop, voice); }
  void pause(int voice) override { locked(&Mixer::setPaused, voice, true); }
  void resume(int voice) override { locked(&Mixer::setPaused, voice, false); }
  void setSuspended(bool suspended) override { locked(&Mixer::setSuspended, suspended); }

 private:
  template <class Method, class... Arguments>
  std::invoke_result_t<Method, Mixer&, const Arguments&...> locked(Method method,
                                                                   const Arguments&... arguments) {
    const std::lock_guard lock(mutex_);
    return (mixer_.*method)(arguments...);
  }

  void stream(const Clip& clip, bool loop) {
    // The tune before it needs one buffer to fade out.
    for (int waited = 0; waited < 40 && locked(&Mixer::streamSounding); ++waited) SDL_Delay(1);
    music_.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) throwUnreadable(clip);
  }

  static void fillBuffer(void* self, Uint8* buffer, int bytes) {
    auto& speaker = *static_cast<SdlSpeaker*>(self);
    const std::lock_guard lock(speaker.mutex_);
    // Music that was paused left this buffer empty, and must fade in over the next one instead.
    const bool musicRan = Mix_PausedMusic() == 0;
    speaker.mixer_.mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)}, musicRan);
    if (speaker.mixer_.streamSounding()) {
      Mix_ResumeMusic();
    } else {
      Mix_PauseMusic();
    }
  }

  std::map<std::string, Mixer::Samples> decoded_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::mutex mutex_;
  Mixer mixer_;
};

// Looking for a sound card that is not there, ALSA prints a screenful of its own complaints.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int saved_ = dup(STDERR_FILENO);
};

bool openDevice() {
  const MutedStandardError muted;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(Mixer::kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
}

}  // namespace

std::unique_ptr<Speaker> openSpeaker() {
  if (openDevice()) return std::make_unique<SdlSpeaker>();
  logWarning(fmt::format("no audio device, so the game is silent: {}", SDL_GetError()));
  return std::make_unique<SilentSpeaker>();
}

}  // namespace tv
