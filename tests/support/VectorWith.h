#pragma once

#include "platform/core/Transform.h"

namespace ringroad {

// A vector with one coordinate replaced, for tests that move an object along one axis.
inline Vector3 WithX(Vector3 v, float x) {
  v.x = x;
  return v;
}
inline Vector3 WithY(Vector3 v, float y) {
  v.y = y;
  return v;
}
inline Vector3 WithZ(Vector3 v, float z) {
  v.z = z;
  return v;
}

}  // namespace ringroad
