/*
 * Finds the folder for saved data from the environment and the one for assets from the
 * executable's place.
 */
#include "platform/folders.h"

#include <SDL.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>

#include "engine/devices.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "tidy-vanity";

// An unset variable and an empty one look the same to the callers: an empty path.
fs::path fromEnvironment(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr ? value : "";
}

fs::path homeFolder() {
  if (fs::path home = fromEnvironment("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_dir : ".";
}

}  // namespace

fs::path dataFolder() {
  // By the XDG convention, a relative path counts as unset.
  const fs::path chosen = fromEnvironment("XDG_DATA_HOME");
  return (chosen.is_absolute() ? chosen : homeFolder() / ".local/share") / kFolderName;
}

fs::path assetsFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const fs::path here = base ? base.get() : ".";
  const fs::path beside = here / "assets";
  // Normalised as text only, without following links: /usr/bin/ gives /usr/share/tidy-vanity.
  const fs::path installed = (here / "../share" / kFolderName).lexically_normal();
  for (const fs::path& folder : {beside, installed}) {
    // With the error code, a folder that cannot be examined counts as absent instead of throwing,
    // and the next is tried.
    if (std::error_code ignored; fs::is_directory(folder, ignored)) return folder;
  }
  throw FatalError(fmt::format("no assets in {} or {}", beside.string(), installed.string()));
}

}  // namespace tv
