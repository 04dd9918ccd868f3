#pragma once

#include <cstddef>
#include <vector>

#include "engine/devices.h"
#include "platform/image.h"
#include "platform/sdl.h"
#include "platform/texture_cache.h"

namespace tv {

// How many times the game's screen fits into `area`, keeping its shape.
float fitScale(Vec2 screen, Vec2 area);

// Draws frames into a window, with the game's screen fitted to it and bars around the view.
// Sprites must outlive it.
class Renderer {
 public:
  Renderer(SDL_Window* window, Pixels screen);

  void draw(const Frame& frame, Detail detail);
  // Shows what was drawn, at the display's next refresh.
  void present();
  // The top left corner of what was drawn; waits for the drawing to finish.
  Image read(Pixels size);

  bool loading() const { return textures_.loading(); }
  std::size_t textureBytes() const { return textures_.bytes(); }

 private:
  void drawBatch(const Batch& batch, const Frame& frame);

  Pixels screen_;
  SdlPointer<SDL_Renderer> renderer_;
  TextureCache textures_;
  std::vector<Vec2> positions_;  // the frame's vertices, in the window's pixels
};

}  // namespace tv
