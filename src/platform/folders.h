#pragma once

#include <filesystem>

namespace tv {

// Where the player's progress is kept: tidy-vanity in $XDG_DATA_HOME, or else in ~/.local/share.
// It may not exist yet.
std::filesystem::path dataFolder();

// `assets` beside the executable, as in a build folder, or else the installed
// `../share/tidy-vanity`. Throws FatalError if there is neither.
std::filesystem::path assetsFolder();

}  // namespace tv
