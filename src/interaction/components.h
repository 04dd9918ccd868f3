/*
 * Declares the one call that registers the interaction components by name.
 */
#pragma once

#include "engine/component.h"

namespace tv {

void addInteractionComponents(ComponentRegistry& registry);

}  // namespace tv
