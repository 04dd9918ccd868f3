#pragma once

#include <filesystem>

#include "bake/picture.h"

namespace tv {

// With straight alpha, and with a palette where 256 colours do the picture justice: that takes a
// third of the room.
void writePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace tv
