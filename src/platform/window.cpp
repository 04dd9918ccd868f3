/*
 * Opens a window that fits the desktop, turns SDL's events into pointer events in the game's
 * coordinates, and passes frames to the renderer. poll() drains the event queue, notes a request
 * to close, tells the renderer when the picture must be drawn afresh, and last reads whether the
 * window is minimised or hidden. Pointer positions go through toScreen(), which undoes the scaling
 * and centring of the picture.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace tv {
namespace {

using Kind = PointerEvent::Kind;

constexpr float kDesktopShare = 0.92F;  // leaves room for the title bar
constexpr long kMouseFinger = -1;

SDL_Window* openWindow(const std::string& title, Pixels screen) {
  float scale = 1;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // The minimum with 1 means that the window never opens larger than the screen's own size.
    scale = std::min(scale, fitScale(screen, Vec2(desktop.w, desktop.h) * kDesktopShare));
  }
  // Adding a half rounds to the nearest pixel, as the conversion drops the fraction: 496.8 becomes
  // 497 and 883.2 becomes 883.
  const Pixels size(Vec2(screen) * scale + 0.5F);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) throw FatalError(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, size.x / 4 + 1, size.y / 4 + 1);
  return window;
}

Kind kindOf(Uint32 type) {
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return Kind::Down;
  if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) return Kind::Up;
  return Kind::Move;
}

}  // namespace

// video_ is declared before window_, so SDL is running when openWindow() needs it and stops only
// after the renderer and the window are gone.
Window::Window(const std::string& title, Pixels screen)
    : screen_(screen),
      window_(openWindow(title, screen)),
      renderer_(window_.get(), screen, WindowBuffer::Shown) {}

std::vector<PointerEvent> Window::poll() {
  std::vector<PointerEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    const auto add = [&](Vec2 inWindow, long finger) {
      events.push_back({kindOf(event.type), toScreen(inWindow), finger});
    };
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          add(Vec2(event.button.x, event.button.y), kMouseFinger);
        }
        break;
      case SDL_MOUSEMOTION:
        add(Vec2(event.motion.x, event.motion.y), kMouseFinger);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        // A touchpad reports fingers too, but they are not on the picture.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
          // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is
          // 400.
          add(Vec2(event.tfinger.x, event.tfinger.y) * size(), event.tfinger.fingerId);
        }
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          events.push_back({Kind::Lost});
        }
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // The contents may be lost or of the wrong size, yet draw() would skip a frame that
          // looks unchanged.
          renderer_.redrawAll();
        }
        break;
      case SDL_QUIT:
        closed_ = true;
        break;
      default:
        break;
    }
  }
  minimised_ =
      (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  return events;
}

// The time limit is for a signal to quit, which does not always wake SDL.
void Window::waitForEvents() { SDL_WaitEventTimeout(nullptr, 250); }

void Window::draw(const Frame& frame) {
  if (renderer_.draw(frame, Detail::Prompt)) renderer_.present();
}

Vec2 Window::size() const {
  Pixels size{1, 1};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::toScreen(Vec2 inWindow) const {
  // The window's y grows downwards and the screen's upwards, hence the minus. At scale 2, the top
  // right corner (1600, 0) of a 1600 by 1200 window is (400, -300) from the centre, which gives
  // (800, 600) on an 800 by 600 screen.
  const Vec2 fromCentre = (inWindow - size() / 2.F) / fitScale(screen_, size());
  return Vec2(screen_) / 2.F + Vec2{fromCentre.x, -fromCentre.y};
}

}  // namespace tv
