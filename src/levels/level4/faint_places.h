#pragma once

#include <string>
#include <utility>

#include "interaction/items_tray.h"

namespace tv {

// While a thing waits to be carried, its outline, which the steps show only while it is held, has
// a faint copy that shows where it goes. It is that outline's child, named after it.
inline std::string spotOf(const std::string& outline) { return outline + "Spot"; }

// The places of a set's pieces show faintly until each is filled.
inline void showSpots(const TraySet& set) {
  for (const TrayPiece& piece : set.pieces) show(spotOf(piece.outline));
}

// The rule, and the faint place goes once its thing is in it.
inline DragRule hidingSpot(DragRule rule, const std::string& outline) {
  rule.drop = [spot = spotOf(outline), drop = std::move(rule.drop)](const Object& item) {
    hide(spot);
    drop(item);
  };
  return rule;
}

}  // namespace tv
