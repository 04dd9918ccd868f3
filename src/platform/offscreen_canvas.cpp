/*
 * Runs the renderer on a hidden window and reads pixels back, either to wait for a draw or to
 * return the picture.
 */
#include "platform/offscreen_canvas.h"

#include <SDL.h>
#include <fmt/core.h>

namespace tv {
namespace {

SDL_Window* openHiddenWindow(Pixels size) {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL);
  if (window == nullptr) throw FatalError(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
  return window;
}

}  // namespace

OffscreenCanvas::OffscreenCanvas(Pixels screen, WindowBuffer buffer)
    : screen_(screen),
      window_(openHiddenWindow(screen)),
      renderer_(window_.get(), screen, buffer) {}

void OffscreenCanvas::draw(const Frame& frame) {
  renderer_.draw(frame, Detail::Prompt);
  // Reading back a single pixel makes the drawing finish before this returns.
  renderer_.read({1, 1});
}

Image OffscreenCanvas::shoot(const Frame& frame, bool kept) {
  // Must come before the draw, which uses up the request.
  renderer_.redrawAll(kept);
  return look(frame);
}

Image OffscreenCanvas::look(const Frame& frame) {
  renderer_.draw(frame, Detail::Exact);
  return renderer_.read(screen_);
}

}  // namespace tv
