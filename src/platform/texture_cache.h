#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/devices.h"
#include "platform/picture_decoder.h"
#include "platform/sdl.h"

namespace tv {

// What to do about a picture that is loaded, but not at the size that suits it best.
enum class Detail {
  Prompt,  // use what there is and let the better copy follow: for play
  Exact,   // wait for it, so that a frame looks the same whatever was drawn before: for shots
};

struct Texture {
  SdlPointer<SDL_Texture> handle;
  // A picture of one colour, such as a dimming layer, is drawn much faster without a handle.
  std::optional<std::uint32_t> plainColor;
  bool opaque = false;
  std::size_t bytes = 0;
  std::uint64_t serial = 0;  // no two textures have the same, so a change of copy shows

  bool loaded() const { return handle || plainColor; }
};

// Holds the pictures that are on screen or about to be, each no larger than it shows.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Loads what the frame draws, makes progress on its standby pictures and frees idle ones.
  void prepare(const Frame& frame, float pixelsPerUnit, Detail detail);
  // For a batch of the frame that was prepared last.
  const Texture& textureFor(const Batch& batch);

  std::size_t bytes() const;
  // Whether pictures are still on their way.
  bool loading() const;

 private:
  // A picture at one size. Level 0 is for an enlarged sprite and kOwnSize for one at scale 1;
  // each further level is half as wide as the one before.
  struct Copy {
    Texture texture;
    PictureDecoder::Job job;
    Pixels size{0, 0};  // what was last asked of the decoder
    long wantedSince = 0;
    long lastWanted = -1;
  };
  static constexpr int kOwnSize = 1;
  static constexpr int kLevels = 7;
  using Copies = std::array<Copy, kLevels>;

  static int levelFor(float scale);
  static Copy* nearestLoaded(Copies& copies, int level);
  Copy& want(const Sprite& sprite, int level);
  void request(const Sprite& sprite, int level);
  Copy* mustWaitFor(const Batch& batch, Detail detail);
  void upload(Copy& copy);
  void uploadFinished();
  void freeIdle();

  SDL_Renderer* renderer_;
  PictureDecoder decoder_;
  std::unordered_map<const Sprite*, Copies> pictures_;
  float pixelsPerUnit_ = 0;
  long frame_ = 0;
};

}  // namespace tv
