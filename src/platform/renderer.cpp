#include "platform/renderer.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string_view>

namespace tv {
namespace {

constexpr SDL_Color kBarColor{0xF3, 0xDD, 0xF4, 0xFF};  // the wallpaper's lilac pink
// A picture kept in a texture costs a copy to the window at every present. When more than this
// share of the view changes, the frame is painted straight to the window, and the picture is kept
// again only once less than the second share changes.
constexpr float kMostPartial = 0.6F;
constexpr float kMostRepainted = 0.3F;
// A window that keeps its picture is painted over in places up to this share of the view; beyond
// it, painting it all in one go costs less than painting each place.
constexpr float kMostInPlace = 0.8F;
// A run of more triangles than this, such as a rippling picture, is taken as one piece.
constexpr std::size_t kMostVerticesApart = 48;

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

SDL_Color colorOf(const Texture& texture, const Batch& batch) {
  return tinted(texture.plainColor.value_or(0xFFFFFFFF), batch.color);
}

// Whether it paints over what lies below, rather than blending with it.
bool covers(const Texture& texture, const Batch& batch) {
  return texture.opaque && colorOf(texture, batch).a == 255;
}

SDL_Rect rectOf(const PixelBox& box) {
  return {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

// The pixels that triangles through these points may touch, with one to spare for rounding.
PixelBox boxAround(const Vec2* points, std::size_t count) {
  Vec2 low = points[0];
  Vec2 high = points[0];
  for (std::size_t i = 1; i < count; ++i) {
    low = glm::min(low, points[i]);
    high = glm::max(high, points[i]);
  }
  return {Pixels(glm::floor(low)) - 1, Pixels(glm::ceil(high)) + 1};
}

bool drawsWithOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// The pixels that two triangles of a fan cover, if they make an upright rectangle.
PixelBox rectangleOf(const Vec2* points) {
  const Vec2 a = points[0];
  const Vec2 b = points[1];
  const Vec2 c = points[2];
  const Vec2 d = points[5];
  if (points[3] != a || points[4] != c || a.x == c.x || a.y == c.y) return {};
  const bool across = b == Vec2{c.x, a.y} && d == Vec2{a.x, c.y};
  const bool down = b == Vec2{a.x, c.y} && d == Vec2{c.x, a.y};
  if (!across && !down) return {};
  // Those whose middles lie inside.
  return {Pixels(glm::ceil(glm::min(a, c))), Pixels(glm::floor(glm::max(a, c)))};
}

}  // namespace

float fitScale(Vec2 screen, Vec2 area) { return std::min(area.x / screen.x, area.y / screen.y); }

Renderer::Renderer(SDL_Window* window, Pixels screen, WindowBuffer buffer)
    : screen_(screen),
      renderer_(SDL_CreateRenderer(
          window, -1,
          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)),
      textures_(renderer_.get()) {
  if (!renderer_) throw FatalError(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
  // Creating the renderer made its context current.
  if (buffer == WindowBuffer::Shown && drawsWithOpenGl(renderer_.get())) {
    presenter_ = AreaPresenter::forCurrentContext();
  }
  windowKeeps_ = presenter_ || buffer == WindowBuffer::Unshown;
}

bool Renderer::draw(const Frame& frame, Detail detail) {
  SDL_Renderer* renderer = renderer_.get();
  Pixels output{0, 0};
  SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  if (output != output_) whole_ = resized_ = true;
  output_ = output;

  PixelBox view;
  if (frame.halfView.y <= 0) {
    drawing_.clear();
  } else {
    const Vec2 centre = Vec2(output) / 2.F;
    const Vec2 halfScreen = Vec2(screen_) * fitScale(screen_, output) / 2.F;
    const float pixelsPerUnit = fitScale(frame.halfView, halfScreen);
    textures_.prepare(frame, pixelsPerUnit, detail);

    const Pixels bars(glm::round(centre - glm::min(frame.halfView * pixelsPerUnit, halfScreen)));
    view = {bars, output - bars};
    positions_.clear();
    for (const Vertex& vertex : frame.vertices) {
      positions_.push_back(centre + vertex.position * Vec2{pixelsPerUnit, -pixelsPerUnit});
    }
    lookOver(frame);
  }
  if (view.min != view_.min || view.max != view_.max) whole_ = true;
  view_ = view;

  std::vector<PixelBox> areas;
  float share = 1;
  if (!whole_) {
    areas = changedAreas(drawn_, drawing_);
    long changed = 0;
    for (PixelBox& area : areas) changed += (area = area.within(view_)).area();
    std::erase_if(areas, [](const PixelBox& area) { return area.empty(); });
    share = static_cast<float>(changed) / static_cast<float>(std::max(view_.area(), 1L));
  }
  drawn_.swap(drawing_);
  if (!whole_ && areas.empty()) return false;

  bool partly = false;
  if (whole_) {
    kept_ = keepWhole_;
  } else if (windowKeeps_) {
    // A picture painted into the texture for a shot is not the window's.
    partly = !kept_ && share <= kMostInPlace;
    kept_ = false;
  } else {
    partly = kept_ && share <= kMostPartial;
    kept_ = partly || share <= kMostRepainted;
  }
  SDL_SetRenderTarget(renderer, kept_ ? keptPicture() : nullptr);
  if (partly) {
    for (const PixelBox& area : areas) paint(frame, area, true);
  } else {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer);
    if (!view_.empty()) paint(frame, view_, false);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  if (!kept_ && partly) {
    painted_.insert(painted_.end(), areas.begin(), areas.end());
  } else if (!kept_) {
    painted_ = {{{0, 0}, output}};
  }
  whole_ = false;
  keepWhole_ = false;
  return true;
}

// A window that forgets what it showed has its picture kept in a texture of the window's size.
SDL_Texture* Renderer::keptPicture() {
  if (picture_.texture && picture_.size == output_) return picture_.texture.get();
  picture_ = {};
  picture_.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, output_.x, output_.y));
  if (!picture_.texture) throw FatalError(fmt::format("cannot keep a picture: {}", SDL_GetError()));
  SDL_SetTextureBlendMode(picture_.texture.get(), SDL_BLENDMODE_NONE);
  picture_.size = output_;
  return picture_.texture.get();
}

// What decides the pixels of each batch, and where they lie.
void Renderer::lookOver(const Frame& frame) {
  std::size_t count = 0;
  for (const Batch& batch : frame.batches) {
    if (batch.count == 0) continue;
    // The batches of the frame before last are made over, keeping their memory.
    if (count == drawing_.size()) drawing_.emplace_back();
    DrawnBatch& drawn = drawing_[count++];
    const Texture& texture = textures_.textureFor(batch);
    const std::uint64_t seen[] = {texture.serial};
    std::uint64_t look = digest(0, seen, sizeof seen);
    look = digest(look, &batch.color, sizeof batch.color);
    drawn.look = digest(look, &frame.vertices[batch.first], batch.count * sizeof(Vertex));

    // A picture that another covers in part may lie in pieces, each of a few triangles.
    const Vec2* points = &positions_[batch.first];
    drawn.parts.clear();
    if (batch.count > kMostVerticesApart) {
      drawn.parts.add(boxAround(points, batch.count));
    } else {
      for (std::size_t i = 0; i + 3 <= batch.count; i += 3)
        drawn.parts.add(boxAround(points + i, 3));
    }
    drawn.parts.reduce();
    // A background hides all that was drawn before it: the first rectangle of an opaque picture.
    const bool rectangle = covers(texture, batch) && batch.count >= 6;
    drawn.hides = rectangle ? rectangleOf(points) : PixelBox{};
  }
  drawing_.resize(count);
}

void Renderer::paint(const Frame& frame, const PixelBox& area, bool clear) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Rect clip = rectOf(area);
  SDL_RenderSetClipRect(renderer, &clip);
  // Neither the bars' colour nor what lies below a picture that hides the whole area is seen.
  std::size_t from = 0;
  for (std::size_t i = 0; i < drawn_.size(); ++i) {
    if (!drawn_[i].hides.contains(area)) continue;
    from = i;
    clear = false;
  }
  if (clear) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderFillRect(renderer, &clip);
  }
  std::size_t drawn = 0;
  for (const Batch& batch : frame.batches) {
    if (batch.count == 0) continue;
    const auto& parts = drawn_[drawn++].parts.boxes();
    if (drawn <= from) continue;
    if (std::ranges::any_of(parts, [&](const PixelBox& part) { return part.overlaps(area); })) {
      drawBatch(batch, frame);
    }
  }
}

void Renderer::drawBatch(const Batch& batch, const Frame& frame) {
  const Texture& texture = textures_.textureFor(batch);
  const SDL_Color color = colorOf(texture, batch);
  const SDL_BlendMode blend = covers(texture, batch) ? SDL_BLENDMODE_NONE : premultipliedBlend();
  if (texture.handle) {
    SDL_SetTextureBlendMode(texture.handle.get(), blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
  }
  SDL_RenderGeometryRaw(renderer_.get(), texture.handle.get(), &positions_[batch.first].x,
                        sizeof(Vec2), &color, 0, &frame.vertices[batch.first].uv.x, sizeof(Vertex),
                        static_cast<int>(batch.count), nullptr, 0, 0);
}

void Renderer::present() {
  SDL_Renderer* renderer = renderer_.get();
  if (kept_) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, picture_.texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
  } else if (presenter_ && !resized_) {
    SDL_RenderFlush(renderer);
    presenter_->show(painted_, output_);
  } else {
    SDL_RenderPresent(renderer);
    // Only a whole present makes the window's buffer take its new size, and it may leave another
    // buffer to draw into: the next frame is painted in full, and shown as areas are.
    if (presenter_) whole_ = true;
  }
  resized_ = false;
  painted_.clear();
}

Image Renderer::read(Pixels size) {
  Image image(size);
  const SDL_Rect area{0, 0, size.x, size.y};
  SDL_SetRenderTarget(renderer_.get(), kept_ ? picture_.texture.get() : nullptr);
  const int failed = SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888,
                                          image.row(0), image.pitch());
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (failed != 0) throw FatalError(fmt::format("cannot read the frame back: {}", SDL_GetError()));
  // The picture need not keep an alpha channel.
  for (std::uint32_t* pixel = image.row(0); pixel != image.row(size.y); ++pixel) {
    *pixel |= 0xFF000000U;
  }
  return image;
}

}  // namespace tv
