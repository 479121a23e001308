#pragma once

#include <functional>
#include <span>
#include <vector>

#include <LinearMath/btVector3.h>

class btCollisionObject;
class btCollisionWorld;

namespace ringroad {

struct FanRay {
  btVector3 from;
  btVector3 to;
};

// Where a ray first meets a collision object, as a fraction of the way from `from` to `to`;
// `part` is the child's index when the object's shape is a compound, and -1 otherwise.
struct FanHit {
  const btCollisionObject* object = nullptr;
  int part = -1;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
};

// What a fan of rays may stop at: whole objects are asked once per fan, their parts once per hit.
struct FanFilter {
  std::function<bool(const btCollisionObject&)> object;
  std::function<bool(const btCollisionObject&, int part)> part;
};

// Each ray's nearest hit, from one broadphase query over the bounds of all the rays rather than a
// walk of the broadphase per ray. Boxes, and compounds of them, are met exactly, by slabs in the
// box's own frame; other shapes are left to Bullet's own ray test. As with Bullet, a ray that
// starts inside a shape does not meet it. A miss has no object.
std::vector<FanHit> CastFan(btCollisionWorld& world, std::span<const FanRay> rays,
                            const FanFilter& filter);

}  // namespace ringroad
