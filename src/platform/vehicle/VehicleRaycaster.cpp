/*
 * Finds the ground for a wheel by casting one closest-hit ray through the Bullet world. The filter
 * leaves out the vehicle's own chassis and objects without contact response, and the nearest
 * remaining hit is copied into Bullet's result.
 */
#include "platform/vehicle/VehicleRaycaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

namespace ringroad {
namespace {

struct GroundHit : btCollisionWorld::ClosestRayResultCallback {
  GroundHit(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
      : ClosestRayResultCallback(from, to), chassis(chassis) {
    // Ray tests on convex shapes then use Bullet's GJK cast instead of its default sub-simplex
    // one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The base test still applies the collision group and mask.
    return object != &chassis && object->hasContactResponse() &&
           ClosestRayResultCallback::needsCollision(proxy);
  }

  const btCollisionObject& chassis;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  GroundHit hit(from, to, chassis_);
  world_.rayTest(from, to, hit);
  // Null tells the caller that nothing was hit; result is left untouched.
  if (!hit.hasHit()) return nullptr;
  result.m_hitPointInWorld = hit.m_hitPointWorld;
  result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
  result.m_distFraction = hit.m_closestHitFraction;
  return const_cast<btCollisionObject*>(hit.m_collisionObject);
}

}  // namespace ringroad
