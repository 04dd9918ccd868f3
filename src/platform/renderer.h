#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/devices.h"
#include "platform/area_presenter.h"
#include "platform/damage.h"
#include "platform/image.h"
#include "platform/sdl.h"
#include "platform/texture_cache.h"

namespace tv {

// How many times the game's screen fits into `area`, keeping its shape.
float fitScale(Vec2 screen, Vec2 area);

// What becomes of the window's own buffer once a picture is drawn into it.
enum class WindowBuffer {
  // It is shown. Where the display can show only the areas that changed, the buffer keeps its
  // picture; elsewhere it forgets it, and the picture is kept in a texture and copied over.
  Shown,
  Forgetful,  // as a display that cannot show areas: for drawing offscreen as such a window does
  Unshown,    // it is never shown, so it keeps its picture: for drawing offscreen
};

// Draws frames into a window, with the game's screen fitted to it and bars around the view.
// The picture is kept from one frame to the next, and only what changed is drawn again.
// Sprites must outlive it.
class Renderer {
 public:
  Renderer(SDL_Window* window, Pixels screen, WindowBuffer buffer);

  // Says whether the picture changed; if not, there is nothing to present.
  bool draw(const Frame& frame, Detail detail);
  // The next draw paints everything, as after the window was uncovered or resized; into the kept
  // picture if `kept`, else straight to the window.
  void redrawAll(bool kept = false) {
    whole_ = true;
    keepWhole_ = kept;
  }
  // Whether the picture drawn last is in the texture that keeps it to be drawn over.
  bool kept() const { return kept_; }
  // Shows the picture, at the display's next refresh.
  void present();
  // The top left corner of the picture; waits for the drawing to finish.
  Image read(Pixels size);

  bool loading() const { return textures_.loading(); }
  std::size_t textureBytes() const { return textures_.bytes(); }

 private:
  struct Target {
    SdlPointer<SDL_Texture> texture;
    Pixels size{0, 0};
  };

  SDL_Texture* keptPicture();
  void lookOver(const Frame& frame);
  // Draws what lies in the area, on the bars' colour if `clear`.
  void paint(const Frame& frame, const PixelBox& area, bool clear);
  void drawBatch(const Batch& batch, const Frame& frame);

  Pixels screen_;
  SdlPointer<SDL_Renderer> renderer_;
  TextureCache textures_;
  std::optional<AreaPresenter> presenter_;
  // Whether what is drawn into the window stays there for the next frame to be drawn over.
  bool windowKeeps_ = false;
  Target picture_;
  // Whether the picture drawn last is in the texture, or only in the window. The two may round a
  // blend differently, so a frame is compared with one painted afresh in the same place.
  bool kept_ = false;
  bool whole_ = true;
  bool keepWhole_ = false;
  bool resized_ = false;  // since the last present
  Pixels output_{0, 0};
  PixelBox view_;
  std::vector<PixelBox> painted_;  // of the window, since it was last presented
  std::vector<Vec2> positions_;    // the frame's vertices, in the window's pixels
  // Of each batch, as it was drawn last and as it is to be drawn now.
  std::vector<DrawnBatch> drawn_;
  std::vector<DrawnBatch> drawing_;
};

}  // namespace tv
