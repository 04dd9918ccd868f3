/*
 * Declares the one call that registers the shell's components.
 */
#pragma once

#include "engine/component.h"

namespace tv {

void addShellComponents(ComponentRegistry& registry);

}  // namespace tv
