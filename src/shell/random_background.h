#pragma once

#include <vector>

#include "engine/devices.h"

namespace tv {

// One of the eight loading backgrounds, never the one that was shown last.
const Sprite& randomBackground(const std::vector<const Sprite*>& backgrounds);

}  // namespace tv
