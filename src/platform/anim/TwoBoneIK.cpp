#include "platform/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace ringroad {
namespace {

constexpr float kTiny = 1e-6f;

// The part of `direction` across `axis` (a unit vector), or zero.
Vector3 Across(const Vector3& direction, const Vector3& axis) {
  return direction - axis * glm::dot(direction, axis);
}

Vector3 AnyPerpendicular(const Vector3& axis) {
  const Vector3 helper = std::abs(axis.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
  return glm::cross(axis, helper);
}

// The shortest turn that takes the direction of `from` to that of `to`.
Quaternion RotationBetween(const Vector3& from, const Vector3& to) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength < kTiny || toLength < kTiny) return Quaternion(1, 0, 0, 0);
  const Vector3 u = from / fromLength;
  const Vector3 v = to / toLength;
  const float cosine = glm::dot(u, v);
  if (cosine < -1 + 1e-6f)
    return glm::angleAxis(glm::pi<float>(), glm::normalize(AnyPerpendicular(u)));
  const Vector3 axis = glm::cross(u, v);
  return glm::normalize(Quaternion(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end,
                    const Vector3& target, const Vector3& bendHint) {
  const Vector3 root = upper.position();
  const Vector3 joint = middle.position();
  const float upperLength = glm::distance(root, joint);
  const float lowerLength = glm::distance(joint, end.position());
  const Vector3 toTarget = target - root;
  const float distance = glm::length(toTarget);
  if (upperLength < kTiny || lowerLength < kTiny || distance < kTiny) return;

  const Vector3 axis = toTarget / distance;
  // Nearer than the bones can fold, or farther than they reach, is the nearest reachable point.
  const float reach =
      std::clamp(distance, std::abs(upperLength - lowerLength), upperLength + lowerLength);
  Vector3 bend = Across(bendHint, axis);
  if (glm::length(bend) < kTiny) bend = Across(joint - root, axis);
  if (glm::length(bend) < kTiny) bend = AnyPerpendicular(axis);
  bend = glm::normalize(bend);

  // Law of cosines: the angle at the root between the reach and the upper bone.
  const float cosine =
      std::clamp((upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                     (2 * upperLength * reach),
                 -1.0f, 1.0f);
  const float sine = std::sqrt(1 - cosine * cosine);
  const Vector3 wantedJoint = root + upperLength * (cosine * axis + sine * bend);
  upper.SetRotation(RotationBetween(joint - root, wantedJoint - root) * upper.rotation());

  const Vector3 movedJoint = middle.position();
  const Vector3 wantedEnd = root + axis * reach;
  middle.SetRotation(RotationBetween(end.position() - movedJoint, wantedEnd - movedJoint) *
                     middle.rotation());
}

}  // namespace ringroad
