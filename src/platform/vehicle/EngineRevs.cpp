#include "platform/vehicle/EngineRevs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ringroad {
namespace {

// The share of top speed at which each gear ends.
constexpr std::array<float, 5> kGearTops{0.15f, 0.32f, 0.52f, 0.75f, 1.0f};
constexpr float kRevsAfterShift = 0.35f;
constexpr float kRevsFromThrottle = 0.3f;  // a standing engine still revs up when pressed

}  // namespace

float EngineRevs(float speedShare, float throttle) {
  const float share = std::isfinite(speedShare) ? std::clamp(speedShare, 0.0f, 1.0f) : 0.0f;
  const float pressed = std::isfinite(throttle) ? std::clamp(throttle, 0.0f, 1.0f) : 0.0f;
  float bottom = 0;
  std::size_t gear = 0;
  while (gear + 1 < kGearTops.size() && share > kGearTops[gear]) bottom = kGearTops[gear++];
  const float inGear = (share - bottom) / (kGearTops[gear] - bottom);
  const float low = gear == 0 ? 0.0f : kRevsAfterShift;
  return std::max(low + (1 - low) * inGear, kRevsFromThrottle * pressed);
}

}  // namespace ringroad
