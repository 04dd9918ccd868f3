#pragma once

#include <string>

namespace tv {

// Adds a scene file's objects to the engine's scene and wakes their components. `name` is a file
// under assets/scenes without its ending, or the path of any file that ends in ".json".
// Whatever is wrong with it is a FatalError.
void readScene(const std::string& name);

}  // namespace tv
