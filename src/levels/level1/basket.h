#pragma once

#include "engine/geometry.h"

// The basket "brushbox", which fetches first the brushes and later the sponges.
namespace tv {

inline const Vec2 kBasketOnTable{-3.5, 2.59};
inline const Rect kBasketMouth = Rect::spanning(-2.38, 0.01, 1.53, 2.25);

// Sorting orders: in front of its front, and between its back and its front.
constexpr int kOverBasket = 14;
constexpr int kInBasket = 12;

}  // namespace tv
