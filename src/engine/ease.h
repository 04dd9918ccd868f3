#pragma once

#include <optional>
#include <string_view>

namespace tv {

enum class Ease { Linear, OutQuad, InOutSine, OutBack, InBounce, OutBounce };

// How far along an eased change is at time t; exactly 0 at t = 0 and 1 at t = 1.
float eased(Ease ease, float t);

// As scene files and the trace spell it: "outQuad".
std::string_view nameOf(Ease ease);
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace tv
