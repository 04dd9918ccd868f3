#pragma once

#include "bake/library.h"

namespace tv {

// Writes <out>/<id>.png for each drawing and the index <out>.json. <notes>.d tells the build which
// files were read, and <notes>.json lets the next run skip the drawings that have not changed.
void bakeSheet(const Library& library, const std::filesystem::path& out,
               const std::filesystem::path& notes);

}  // namespace tv
