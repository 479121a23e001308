/*
 * Builds Bullet's box from half extents, kept positive under a mirroring scale, and records the
 * size for ShapeChanged.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"

namespace ringroad {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale, bool) {
  placedSize_ = size;
  return std::make_unique<btBoxShape>(ToBullet(glm::abs(size * scale) * 0.5f));
}

}  // namespace ringroad
