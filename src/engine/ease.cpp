/*
 * Maps a time between 0 and 1 to the progress of an eased change, and converts curves to and from
 * their names.
 */
#include "engine/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tv {
namespace {

// In the order of the enumerators, since both lookups convert between index and enumerator:
// "outBack" at index 3 is Ease::OutBack.
constexpr std::array<std::string_view, 6> kNames = {"linear",  "outQuad",  "inOutSine",
                                                    "outBack", "inBounce", "outBounce"};

// A fall and three ever smaller hops, all arcs of one parabola.
float bounce(float t) {
  const float u = t * 2.75F;
  // `height` is how far the arc dips below 1, at u = `top`. Neighbouring arcs meet at 1: t = 0.5
  // gives u = 1.375 and 0.015625 + 0.75 = 0.765625.
  const auto arc = [u](float top, float height) { return (u - top) * (u - top) + 1 - height; };
  if (u < 1) return u * u;
  if (u < 2) return arc(1.5F, 0.25F);
  if (u < 2.5F) return arc(2.25F, 0.0625F);
  return arc(2.625F, 0.015625F);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float kOvershoot = 1.70158F;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack:
      // Overshoots: t = 0.5 gives about 1.088.
      return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::InBounce:
      return 1 - bounce(1 - t);
    case Ease::OutBounce:
      return bounce(t);
  }
  return t;
}

std::string_view nameOf(Ease ease) { return kNames.at(static_cast<std::size_t>(ease)); }

std::optional<Ease> easeNamed(std::string_view name) {
  const auto* found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Ease>(found - kNames.begin());
}

}  // namespace tv
