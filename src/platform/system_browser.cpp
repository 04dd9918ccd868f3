/*
 * Hands a link to SDL; a refusal becomes a logged warning instead of an exception.
 */
#include "platform/system_browser.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/log.h"

namespace tv {

void SystemBrowser::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    logWarning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
  }
}

}  // namespace tv
