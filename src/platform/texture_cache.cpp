#include "platform/texture_cache.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

namespace tv {
namespace {

constexpr std::size_t kMiB = 1 << 20;
// Idle pictures are kept for three seconds, unless that would hold too much memory.
constexpr long kIdleFrames = 180;
constexpr std::size_t kRoomyBytes = 40 * kMiB;
constexpr std::size_t kUploadBytesPerFrame = kMiB;
// A pop-up that scales in passes through every level; none of them is worth a copy.
constexpr long kSettleFrames = 12;
// Spare detail keeps outlines crisp as things move and turn, and costs little on small pictures.
constexpr float kSpareDetail = 1.5F;
constexpr float kSmallPictureArea = 12;  // square world units

Texture makeTexture(SDL_Renderer* renderer, const Image& image) {
  static std::uint64_t made = 0;
  if (image.plain()) {
    return {.plainColor = image.at({0, 0}), .opaque = image.opaque(), .serial = ++made};
  }
  SdlPointer<SDL_Texture> handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STATIC, image.size().x,
                                                   image.size().y));
  if (!handle || SDL_UpdateTexture(handle.get(), nullptr, image.row(0), image.pitch()) != 0) {
    throw FatalError(fmt::format("cannot make a texture: {}", SDL_GetError()));
  }
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return {.handle = std::move(handle),
          .opaque = image.opaque(),
          .bytes = image.bytes(),
          .serial = ++made};
}

}  // namespace

int TextureCache::levelFor(float scale) {
  if (scale > 1.25F) return 0;
  // Smooth filtering copes with up to two texels to a pixel.
  int level = kOwnSize;
  for (float texels = kSpareDetail; texels > 2.2F * scale && level < kLevels - 1; texels /= 2) {
    ++level;
  }
  return level;
}

TextureCache::Copy* TextureCache::nearestLoaded(Copies& copies, int level) {
  for (int distance = 0; distance < kLevels; ++distance) {
    for (const int candidate : {level - distance, level + distance}) {
      // A reduced copy may not stand in for a much larger one: it would show as a blur.
      const bool usable = candidate >= 0 && candidate < kLevels && candidate <= level + 1;
      if (usable && copies[candidate].texture.loaded()) return &copies[candidate];
    }
  }
  return nullptr;
}

void TextureCache::prepare(const Frame& frame, float pixelsPerUnit, Detail detail) {
  ++frame_;
  // Dragging the window's corner must not decode everything again at each step.
  if (detail == Detail::Exact || std::abs(pixelsPerUnit - pixelsPerUnit_) > 0.1F * pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
  }

  std::vector<Copy*> awaited;
  for (const Batch& batch : frame.batches) {
    Copy* copy = mustWaitFor(batch, detail);
    if (copy == nullptr || std::ranges::count(awaited, copy) != 0) continue;
    decoder_.hurry(copy->job);
    awaited.push_back(copy);
  }
  for (const Sprite* sprite : frame.standby) {
    want(*sprite, kOwnSize);
    if (detail == Detail::Prompt) request(*sprite, kOwnSize);
  }
  freeIdle();

  for (Copy* copy : awaited) upload(*copy);
  if (awaited.empty()) uploadFinished();
}

const Texture& TextureCache::textureFor(const Batch& batch) {
  return nearestLoaded(pictures_.at(batch.sprite), levelFor(batch.scale))->texture;
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [sprite, copies] : pictures_) {
    for (const Copy& copy : copies) total += copy.texture.bytes;
  }
  return total;
}

bool TextureCache::loading() const {
  return std::ranges::any_of(pictures_, [](const auto& picture) {
    return std::ranges::any_of(picture.second,
                               [](const Copy& copy) { return copy.job != nullptr; });
  });
}

TextureCache::Copy& TextureCache::want(const Sprite& sprite, int level) {
  Copy& copy = pictures_[&sprite][level];
  if (copy.lastWanted < frame_ - 1) copy.wantedSince = frame_;
  copy.lastWanted = frame_;
  return copy;
}

void TextureCache::request(const Sprite& sprite, int level) {
  const Vec2 extent = sprite.picture.size();
  float density = std::ldexp(pixelsPerUnit_, kOwnSize - level);
  if (extent.x * extent.y <= kSmallPictureArea || level != kOwnSize) density *= kSpareDetail;
  const Pixels size(glm::ceil(extent * density));

  Copy& copy = pictures_[&sprite][level];
  if (copy.size == size) return;
  copy.size = size;
  copy.job = decoder_.decode(sprite.file, size);
}

// Sets in motion what the batch needs, and returns the copy that it cannot be drawn without.
TextureCache::Copy* TextureCache::mustWaitFor(const Batch& batch, Detail detail) {
  const Sprite& sprite = *batch.sprite;
  const int level = levelFor(batch.scale);
  Copy& best = want(sprite, level);
  if (detail == Detail::Exact) {
    request(sprite, level);
    return best.job ? &best : nullptr;
  }

  if (frame_ - best.wantedSince >= kSettleFrames) request(sprite, level);
  // What shows small may grow at any moment, so its own size stays at hand.
  Copy& ownSize = want(sprite, kOwnSize);
  request(sprite, kOwnSize);
  Copy* standIn = nearestLoaded(pictures_[&sprite], level);
  if (standIn == nullptr) return &ownSize;
  standIn->lastWanted = frame_;
  return nullptr;
}

void TextureCache::upload(Copy& copy) {
  copy.texture = makeTexture(renderer_, copy.job->get());
  copy.job.reset();
}

void TextureCache::uploadFinished() {
  std::size_t uploaded = 0;
  for (auto& [sprite, copies] : pictures_) {
    for (Copy& copy : copies) {
      if (!copy.job || !PictureDecoder::finished(copy.job)) continue;
      upload(copy);
      uploaded += copy.texture.bytes;
      if (uploaded >= kUploadBytesPerFrame) return;
    }
  }
}

void TextureCache::freeIdle() {
  const long oldest = frame_ - (bytes() > kRoomyBytes ? kSettleFrames * 2 : kIdleFrames);
  for (auto picture = pictures_.begin(); picture != pictures_.end();) {
    bool kept = false;
    for (Copy& copy : picture->second) {
      if (copy.lastWanted < std::max(oldest, 0L)) copy = {};
      kept = kept || copy.lastWanted >= 0;
    }
    picture = kept ? std::next(picture) : pictures_.erase(picture);
  }
}

}  // namespace tv
