#include "platform/renderer.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace tv {
namespace {

constexpr SDL_Color kBarColor{0xF3, 0xDD, 0xF4, 0xFF};  // the wallpaper's lilac pink

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A premultiplied pixel, multiplied by a colour that is not premultiplied.
SDL_Color tinted(std::uint32_t pixel, Color tint) {
  const auto channel = [&](unsigned shift, float factor) {
    return static_cast<Uint8>(std::lround((pixel >> shift & 255U) * factor * tint.a));
  };
  return {channel(16, tint.r), channel(8, tint.g), channel(0, tint.b), channel(24, 1)};
}

}  // namespace

float fitScale(Vec2 screen, Vec2 area) { return std::min(area.x / screen.x, area.y / screen.y); }

Renderer::Renderer(SDL_Window* window, Pixels screen)
    : screen_(screen),
      renderer_(
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)),
      textures_(renderer_.get()) {
  if (!renderer_) throw FatalError(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
}

void Renderer::draw(const Frame& frame, Detail detail) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer);
  if (frame.halfView.y <= 0) return;

  Pixels output{0, 0};
  SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  const Vec2 centre = Vec2(output) / 2.F;
  const Vec2 halfScreen = Vec2(screen_) * fitScale(screen_, output) / 2.F;
  const float pixelsPerUnit = fitScale(frame.halfView, halfScreen);
  textures_.prepare(frame, pixelsPerUnit, detail);

  const Pixels bars(glm::round(centre - glm::min(frame.halfView * pixelsPerUnit, halfScreen)));
  const SDL_Rect view{bars.x, bars.y, output.x - 2 * bars.x, output.y - 2 * bars.y};
  SDL_RenderSetClipRect(renderer, &view);

  positions_.clear();
  for (const Vertex& vertex : frame.vertices) {
    positions_.push_back(centre + vertex.position * Vec2{pixelsPerUnit, -pixelsPerUnit});
  }
  for (const Batch& batch : frame.batches) {
    if (batch.count > 0) drawBatch(batch, frame);
  }
}

void Renderer::drawBatch(const Batch& batch, const Frame& frame) {
  const Texture& texture = textures_.textureFor(batch);
  const SDL_Color color = tinted(texture.plainColor.value_or(0xFFFFFFFF), batch.color);
  const bool covers = texture.opaque && color.a == 255;
  const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : premultipliedBlend();
  if (texture.handle) {
    SDL_SetTextureBlendMode(texture.handle.get(), blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
  }
  SDL_RenderGeometryRaw(renderer_.get(), texture.handle.get(), &positions_[batch.first].x,
                        sizeof(Vec2), &color, 0, &frame.vertices[batch.first].uv.x, sizeof(Vertex),
                        static_cast<int>(batch.count), nullptr, 0, 0);
}

void Renderer::present() { SDL_RenderPresent(renderer_.get()); }

Image Renderer::read(Pixels size) {
  Image image(size);
  const SDL_Rect area{0, 0, size.x, size.y};
  if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, image.row(0),
                           image.pitch()) != 0) {
    throw FatalError(fmt::format("cannot read the frame back: {}", SDL_GetError()));
  }
  // A window need not keep an alpha channel.
  for (std::uint32_t* pixel = image.row(0); pixel != image.row(size.y); ++pixel) {
    *pixel |= 0xFF000000U;
  }
  return image;
}

}  // namespace tv
