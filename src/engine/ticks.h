#pragma once

namespace tv {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.F / kTicksPerSecond;

// The first tick at which `seconds` have elapsed; the slack keeps 0.1 s at exactly 6.
constexpr long ticksFor(double seconds) {
  return static_cast<long>(seconds * kTicksPerSecond + 0.999);
}

}  // namespace tv
