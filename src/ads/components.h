#pragma once

#include "engine/component.h"

namespace tv {

// A scene that carries them needs the engine to have been provided with AdServices.
void addAdComponents(ComponentRegistry& registry);

}  // namespace tv
