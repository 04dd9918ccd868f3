#pragma once

#include <optional>
#include <string>

#include "engine/object.h"
#include "playtest/walkthrough.h"

// Where things are drawn, as the eye takes them: by their ink, not by their colliders or pivots.
namespace tv::sight {

// The upright box around the ink of its visible sprites and those of its active descendants, hints
// left out; none if nothing of it is drawn.
std::optional<Rect> drawingOf(const Object& object);

// What the eye aims at for a gesture's place: the drawing that `over` names for it, else the
// place's own object.
Object destinationOf(const Gesture& gesture, std::size_t place);
// The middle of that destination's drawing; none if nothing of it is drawn now.
std::optional<Vec2> aimFor(const Gesture& gesture, std::size_t place);
// Why the eye can never aim at that place; empty if it can once the place is drawn.
std::string obstacleToAim(const Gesture& gesture, std::size_t place);
// The place's bounds, which a drop is tested against, beside the drawing the eye aims at.
std::string describeAim(const Gesture& gesture, std::size_t place);

}  // namespace tv::sight
