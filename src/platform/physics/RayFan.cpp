#include "platform/physics/RayFan.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <btBulletCollisionCommon.h>

namespace ringroad {
namespace {

// The objects whose bounds meet the fan's bounds and that the filter lets through.
struct Candidates final : btBroadphaseAabbCallback {
  explicit Candidates(const FanFilter& filter) : filter(filter) {}

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Bullet's own rays belong to the default group and pass over what does not collide with it.
    const bool meetsRays = (proxy->m_collisionFilterMask & btBroadphaseProxy::DefaultFilter) != 0;
    if (meetsRays && filter.object(*object)) found.push_back(object);
    return true;
  }

  const FanFilter& filter;
  std::vector<const btCollisionObject*> found;
};

// Whether the segment `from + t delta`, 0 <= t <= reach, passes through the axis-aligned box.
bool Crosses(const btVector3& low, const btVector3& high, const btVector3& from,
             const btVector3& delta, btScalar reach) {
  btScalar enter = 0;
  btScalar exit = reach;
  for (int axis = 0; axis < 3; ++axis) {
    if (delta[axis] == 0) {
      if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
      continue;
    }
    btScalar near = (low[axis] - from[axis]) / delta[axis];
    btScalar far = (high[axis] - from[axis]) / delta[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  return true;
}

// Where the segment `from + t delta` first enters the box |x| <= half with t in [0, nearest):
// the last of the slabs it enters, if it enters it before leaving any. A segment that starts
// inside never enters, as in Bullet.
bool EntersBox(const btVector3& half, const btVector3& from, const btVector3& delta,
               btScalar& nearest, btVector3& normal) {
  btScalar enter = -std::numeric_limits<btScalar>::infinity();
  btScalar exit = std::numeric_limits<btScalar>::infinity();
  int face = -1;
  for (int axis = 0; axis < 3; ++axis) {
    if (delta[axis] == 0) {
      if (btFabs(from[axis]) > half[axis]) return false;
      continue;
    }
    btScalar near = (-half[axis] - from[axis]) / delta[axis];
    btScalar far = (half[axis] - from[axis]) / delta[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      face = axis;
    }
    exit = std::min(exit, far);
  }
  if (face < 0 || enter > exit || enter < 0 || enter >= nearest) return false;
  nearest = enter;
  normal.setZero();
  normal[face] = delta[face] > 0 ? -1 : 1;
  return true;
}

// One ray against one object's shape, keeping the nearest hit the filter counts.
class Caster {
 public:
  Caster(const FanFilter& filter, const btCollisionObject& object, const FanRay& ray, FanHit& hit)
      : filter_(filter), object_(object), ray_(ray), hit_(hit) {}

  void Cast(const btCollisionShape& shape, const btTransform& pose, int part) {
    switch (shape.getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        CastBox(static_cast<const btBoxShape&>(shape), pose, part);
        return;
      case COMPOUND_SHAPE_PROXYTYPE: {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
          Cast(*compound.getChildShape(i), pose * compound.getChildTransform(i), i);
        }
        return;
      }
      default:
        CastWithBullet(shape, pose, part);
    }
  }

 private:
  void CastBox(const btBoxShape& box, const btTransform& pose, int part) {
    const btVector3 from = pose.invXform(ray_.from);
    // The basis is a rotation: its transpose takes the direction into the box's frame.
    const btVector3 delta = (ray_.to - ray_.from) * pose.getBasis();
    btScalar fraction = hit_.fraction;
    btVector3 normal;
    if (EntersBox(box.getHalfExtentsWithMargin(), from, delta, fraction, normal)) {
      Keep(part, fraction, pose.getBasis() * normal);
    }
  }

  void CastWithBullet(const btCollisionShape& shape, const btTransform& pose, int part) {
    btCollisionWorld::ClosestRayResultCallback nearest(ray_.from, ray_.to);
    nearest.m_closestHitFraction = hit_.fraction;
    const btTransform from(btQuaternion::getIdentity(), ray_.from);
    const btTransform to(btQuaternion::getIdentity(), ray_.to);
    // Bullet only reads the object, to name it in the result.
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object_), &shape,
                                    pose, nearest);
    if (nearest.hasHit() && nearest.m_closestHitFraction < hit_.fraction) {
      Keep(part, nearest.m_closestHitFraction, nearest.m_hitNormalWorld.normalized());
    }
  }

  void Keep(int part, btScalar fraction, const btVector3& normal) {
    if (filter_.part(object_, part)) hit_ = {&object_, part, fraction, normal};
  }

  const FanFilter& filter_;
  const btCollisionObject& object_;
  const FanRay& ray_;
  FanHit& hit_;
};

}  // namespace

std::vector<FanHit> CastFan(btCollisionWorld& world, std::span<const FanRay> rays,
                            const FanFilter& filter) {
  std::vector<FanHit> hits(rays.size());
  if (rays.empty()) return hits;
  btVector3 low = rays[0].from;
  btVector3 high = rays[0].from;
  for (const FanRay& ray : rays) {
    low.setMin(ray.from);
    low.setMin(ray.to);
    high.setMax(ray.from);
    high.setMax(ray.to);
  }
  Candidates candidates(filter);
  world.getBroadphase()->aabbTest(low, high, candidates);
  for (std::size_t r = 0; r < rays.size(); ++r) {
    const FanRay& ray = rays[r];
    const btVector3 delta = ray.to - ray.from;
    for (const btCollisionObject* object : candidates.found) {
      const btBroadphaseProxy& bounds = *object->getBroadphaseHandle();
      if (!Crosses(bounds.m_aabbMin, bounds.m_aabbMax, ray.from, delta, hits[r].fraction)) {
        continue;
      }
      Caster(filter, *object, ray, hits[r])
          .Cast(*object->getCollisionShape(), object->getWorldTransform(), -1);
    }
  }
  return hits;
}

}  // namespace ringroad
