/*
 * Builds a Bullet capsule along the chosen local axis and records the values ShapeChanged
 * compares.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace ringroad {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale, bool) {
  placed_[0] = radius;
  placed_[1] = height;
  placedDirection_ = direction;
  const Vector3 s = glm::abs(scale);
  const int axis = std::clamp(direction, 0, 2);
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // Caps stay round, so the larger cross scale wins: radius 0.5, height 2, direction 1 and scale
  // (2, 3, 1) give r = 1 and a straight part of 4.
  const float r = radius * across;
  // Bullet measures only the straight part between the two cap centres.
  const float straight = std::max(0.0f, height * s[axis] - 2 * r);
  switch (axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, straight);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, straight);
    default:
      return std::make_unique<btCapsuleShape>(r, straight);
  }
}

}  // namespace ringroad
