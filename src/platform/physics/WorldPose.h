#pragma once

#include "platform/core/Transform.h"

namespace ringroad {

// Where something sits in the world, without scale: what a physics body has.
struct Pose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const Pose&) const = default;
};

// A transform's world pose and its scale, composed up the parent chain the way Transform does.
struct Placement {
  Pose pose;
  Vector3 scale{1.0f};
};

Placement WorldPlacement(const Transform& transform);
// Moves a transform to a world pose through its parents; a parent scaled to zero leaves it put.
void SetWorldPose(Transform& transform, const Pose& pose);
// The pose of a point given in the transform's local space, such as a collider's centre.
Pose OffsetPose(const Placement& placement, const Vector3& localOffset);

}  // namespace ringroad
