#include "platform/sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string>

#include "engine/devices.h"

namespace tv {
namespace {

bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to itself, SDL settles for a driver that shows nothing and the game would run unseen.
std::string desktopDrivers() {
  if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (isSet("DISPLAY")) return "x11";
  throw FatalError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

SdlVideo::SdlVideo(Target target) {
  const bool desktop = target == Target::Desktop;
  const std::string drivers = desktop ? desktopDrivers() : "offscreen";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  // SDL turns Ctrl+C into an event, which only a window would ever read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, desktop ? "0" : "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError(
        fmt::format("{}: {}", desktop ? "no display" : "cannot draw offscreen", SDL_GetError()));
  }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace tv

#ifdef __SANITIZE_ADDRESS__
// The graphics driver, D-Bus and the font finder never free a few tables, and must stay loaded to
// be recognised as their owners.
extern "C" int dlclose(void* /*library*/) { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libdbus-1.so\nleak:libfontconfig.so";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
