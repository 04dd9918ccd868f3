#pragma once

#include <memory>

#include "engine/devices.h"

namespace tv {

// The machine's sound output; without one, a speaker that stays silent, which is logged.
// Only one may exist at a time. Playing a clip that cannot be decoded throws FatalError.
std::unique_ptr<Speaker> openSpeaker();

}  // namespace tv
