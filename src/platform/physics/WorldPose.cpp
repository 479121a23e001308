/*
 * Converts between local transforms and world poses by walking the parent chain. WorldPlacement
 * composes upwards from the transform; SetWorldPose goes the other way, using ToLocal for the
 * position and the parent's composed rotation for the rotation.
 */
#include "platform/physics/WorldPose.h"

namespace ringroad {
namespace {

// Undoes the parent chain above `transform` for a world point, root first.
Vector3 ToLocal(const Transform& transform, const Vector3& world) {
  Vector3 point = transform.parent() ? ToLocal(*transform.parent(), world) : world;
  // Undoes position, then rotation, then scale, the reverse of how WorldPlacement applies them.
  // The division is why SetWorldPose first rules out zero scales.
  return glm::inverse(transform.localRotation()) * (point - transform.localPosition()) /
         transform.localScale();
}

bool HasZeroScale(const Transform* transform) {
  for (; transform; transform = transform->parent()) {
    const Vector3& s = transform->localScale();
    if (s.x == 0 || s.y == 0 || s.z == 0) return true;
  }
  return false;
}

}  // namespace

Placement WorldPlacement(const Transform& transform) {
  Placement placement{{transform.localPosition(), transform.localRotation()},
                      transform.localScale()};
  for (const Transform* parent = transform.parent(); parent; parent = parent->parent()) {
    placement.pose.position =
        parent->localPosition() +
        parent->localRotation() * (parent->localScale() * placement.pose.position);
    placement.pose.rotation = parent->localRotation() * placement.pose.rotation;
    // Multiplied axis by axis, so the shear of a turned child under an unevenly scaled parent is
    // not represented.
    placement.scale *= parent->localScale();
  }
  return placement;
}

void SetWorldPose(Transform& transform, const Pose& pose) {
  const Transform* parent = transform.parent();
  if (!parent) {
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
    return;
  }
  if (HasZeroScale(parent)) return;
  transform.SetLocalPosition(ToLocal(*parent, pose.position));
  // World rotation is parent times local, so the parent's inverse goes on the left.
  transform.SetLocalRotation(glm::inverse(WorldPlacement(*parent).pose.rotation) * pose.rotation);
}

Pose OffsetPose(const Placement& placement, const Vector3& localOffset) {
  // The offset is scaled before it is turned: (1, 0, 0) at scale 2, unrotated at x = 5, lands at x
  // = 7.
  return {placement.pose.position + placement.pose.rotation * (placement.scale * localOffset),
          placement.pose.rotation};
}

}  // namespace ringroad
