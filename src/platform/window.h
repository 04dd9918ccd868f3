#pragma once

#include <string>
#include <vector>

#include "engine/devices.h"
#include "platform/image.h"
#include "platform/renderer.h"
#include "platform/sdl.h"

namespace tv {

// The resizable window that shows the game's screen. Throws FatalError if there is no display.
class Window {
 public:
  Window(const std::string& title, Pixels screen);

  // What the mouse and the fingers did since the last call. Also updates closed() and minimised().
  std::vector<PointerEvent> poll();
  // Sleeps until there is something to poll.
  static void waitForEvents();
  // Shows the frame, unless it looks the same as the one on show.
  void draw(const Frame& frame);

  bool closed() const { return closed_; }
  bool minimised() const { return minimised_; }

 private:
  Vec2 size() const;
  Vec2 toScreen(Vec2 inWindow) const;

  Pixels screen_;
  SdlVideo video_{SdlVideo::Target::Desktop};
  SdlPointer<SDL_Window> window_;
  Renderer renderer_;
  bool closed_ = false;
  bool minimised_ = false;
};

}  // namespace tv
