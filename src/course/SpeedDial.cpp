#include "course/SpeedDial.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace ringroad {
namespace {

// A point every few degrees: a smooth curve at any size the HUD draws it.
constexpr float kDegreesPerStep = 4;

}  // namespace

SpeedReading ReadSpeed(float kmh, float fullScale) {
  if (!std::isfinite(kmh) || !(fullScale > 0)) return {};
  // Speed is a magnitude; a slightly negative one is noise and reads as rest.
  const float shown = std::max(kmh, 0.0f);
  return {static_cast<int>(std::lround(shown)), std::min(shown / fullScale, 1.0f)};
}

glm::vec2 DialPoint(float share, float radius) {
  // Turned clockwise from straight up: the sweep starts half of it to the left.
  const float degrees = (share - 0.5f) * kDialSweepDegrees;
  const float angle = glm::radians(degrees);
  return {radius * std::sin(angle), radius * std::cos(angle)};
}

std::vector<glm::vec2> DialArc(float fromShare, float toShare, float radius) {
  const float span = (toShare - fromShare) * kDialSweepDegrees;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(span) / kDegreesPerStep)));
  std::vector<glm::vec2> points;
  points.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    points.push_back(DialPoint(fromShare + (toShare - fromShare) * i / steps, radius));
  }
  return points;
}

}  // namespace ringroad
