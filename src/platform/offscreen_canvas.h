#pragma once

#include <cstddef>

#include "engine/devices.h"
#include "platform/image.h"
#include "platform/renderer.h"
#include "platform/sdl.h"

namespace tv {

// The game's renderer without a window or a display. It knows sprites by their addresses, so each
// engine needs a canvas of its own. Throws FatalError.
class OffscreenCanvas {
 public:
  // Draws as a window does whose buffer keeps its picture, or as one that forgets it if told so.
  explicit OffscreenCanvas(Pixels screen, WindowBuffer buffer = WindowBuffer::Unshown);

  // Draws as a window does, and returns when the last pixel is done.
  void draw(const Frame& frame);
  // The frame at its best, painted afresh: into the picture that is kept to be drawn over if
  // `kept`, else straight to the window, as any large change is.
  Image shoot(const Frame& frame, bool kept = false);
  // The frame at its best, drawn as a window draws it: over what changed since the last.
  Image look(const Frame& frame);

  // Whether the picture drawn last is kept to be drawn over.
  bool kept() const { return renderer_.kept(); }
  bool loading() const { return renderer_.loading(); }
  std::size_t textureBytes() const { return renderer_.textureBytes(); }

 private:
  Pixels screen_;
  SdlVideo video_{SdlVideo::Target::Offscreen};
  SdlPointer<SDL_Window> window_;
  Renderer renderer_;
};

}  // namespace tv
