/*
 * Builds a collider's Bullet sphere and remembers the radius used, so ShapeChanged can notice
 * later edits.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace ringroad {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale, bool) {
  placedRadius_ = radius;
  // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const Vector3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

}  // namespace ringroad
