#pragma once

#include "bake/library.h"

namespace tv {

// Draws the named drawings or defs side by side, labelled, with pivot and box marked. With no ids
// it shows every drawing, or every shape of a file that holds only defs.
void writeContactSheet(const Library& library, const std::vector<std::string>& ids,
                       const std::filesystem::path& path);

}  // namespace tv
