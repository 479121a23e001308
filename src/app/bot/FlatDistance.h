#pragma once

#include <cmath>

#include "platform/core/Transform.h"

namespace ringroad {

// Metres between two points as seen from above: the bot plans and judges on the ground's plane.
inline float FlatDistance(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace ringroad
