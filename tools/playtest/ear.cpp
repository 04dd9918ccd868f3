/*
 * Tracks which voices are looping and, given a file name, writes the game's mix to it as 16-bit
 * stereo WAV. The loop table is kept either way, but sounds are decoded only while the file is
 * open. One recordTick call appends one tick of sound, so it has to run once per game tick for the
 * recording to keep time. The header is written first with a size of zero and again on
 * destruction, when the size is known.
 */
#include "playtest/ear.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>

#include "engine/ticks.h"

namespace tv {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
constexpr int kTickSamples = kChannels * Mixer::kRate / kTicksPerSecond;

std::int16_t quantised(float sample) {
  return static_cast<std::int16_t>(std::clamp(sample, -1.F, 1.F) * 32767);
}

// In mono, the music too.
Mixer::Samples decode(const Clip& clip) {
  OggVorbis_File file;
  if (ov_fopen(clip.file.c_str(), &file) != 0) throw FatalError("cannot read sound " + clip.file);
  // Copied, since ov_clear frees what ov_info points to and the rate is still needed after it.
  const vorbis_info info = *ov_info(&file, -1);
  Mixer::Samples samples;
  float** channels = nullptr;
  for (long count = 0; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
    for (long i = 0; i < count; ++i) {
      // A mono file has its one channel at both indices, so the average leaves it unchanged.
      samples.push_back(quantised((channels[0][i] + channels[info.channels - 1][i]) / 2));
    }
  }
  ov_clear(&file);
  if (info.rate != Mixer::kRate) throw FatalError(clip.file + " is not at the mixer's rate");
  return samples;
}

// Lowest byte first: 258 in four bytes goes out as 2, 1, 0, 0.
void putLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
  for (; bytes > 0; --bytes, value >>= 8U) out.put(static_cast<char>(value & 0xFFU));
}

}  // namespace

Ear::Ear(const std::string& wavFile) {
  if (wavFile.empty()) return;
  wav_.open(wavFile, std::ios::binary);
  if (!wav_) throw FatalError("cannot write " + wavFile);
  writeHeader();
}

Ear::~Ear() {
  if (wav_.is_open()) writeHeader();
}

void Ear::play(int voice, const Clip& clip, bool loop, float volume) {
  // Also forgets the voice's former loop, so that a one-shot sound on it is not taken for a
  // looping one.
  stop(voice);
  if (loop && clip.name != "music") loops_[voice] = {clip.name};
  if (!wav_.is_open()) return;
  if (!decoded_.contains(clip.file)) decoded_[clip.file] = decode(clip);
  mixer_.play(voice, decoded_[clip.file], loop, volume);
}

void Ear::stop(int voice) {
  loops_.erase(voice);
  mixer_.stop(voice);
}

void Ear::setPaused(int voice, bool paused) {
  if (loops_.contains(voice)) loops_[voice].paused = paused;
  mixer_.setPaused(voice, paused);
}

void Ear::recordTick() {
  if (!wav_.is_open()) return;
  std::array<float, kTickSamples> stereo{};
  mixer_.mix(stereo, false);
  for (const float sample : stereo) putLittleEndian(wav_, quantised(sample), kSampleBytes);
  dataBytes_ += kTickSamples * kSampleBytes;
}

std::string Ear::loopingEffect() const {
  for (const auto& [voice, loop] : loops_) {
    if (!loop.paused) return loop.clip;
  }
  return {};
}

void Ear::writeHeader() {
  constexpr int kFrameBytes = kChannels * kSampleBytes;
  wav_.seekp(0);
  // 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the
  // head of the data chunk.
  putLittleEndian(wav_ << "RIFF", 36 + dataBytes_, 4);
  putLittleEndian(wav_ << "WAVEfmt ", 16, 4);
  putLittleEndian(wav_, 1, 2);  // plain samples
  putLittleEndian(wav_, kChannels, 2);
  putLittleEndian(wav_, Mixer::kRate, 4);
  putLittleEndian(wav_, Mixer::kRate * kFrameBytes, 4);
  putLittleEndian(wav_, kFrameBytes, 2);
  putLittleEndian(wav_, 8 * kSampleBytes, 2);
  putLittleEndian(wav_ << "data", dataBytes_, 4);
}

}  // namespace tv
