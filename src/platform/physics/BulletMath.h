/*
 * Converts vectors, rotations and poses to and from Bullet's types component by component, with no
 * change of axes or units.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/WorldPose.h"

namespace ringroad {

// Between the engine's glm values and Bullet's own.
inline btVector3 ToBullet(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
  return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
  // The engine's quaternion is built with w first, while Bullet's constructor takes it last.
  return {q.w(), q.x(), q.y(), q.z()};
}
inline Pose FromBullet(const btTransform& t) {
  return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

}  // namespace ringroad
