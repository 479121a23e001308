/*
 * Works out world placement from local position, rotation and scale, and turns world placements
 * back into local ones. No world value is stored: a read walks up the parents to the root, so its
 * cost grows with depth. World setters end in the local setters, which count the move if the
 * transform is watched. SetParent and Detach change a child's parent pointer and the parent's
 * child list together, and the two must always agree.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ringroad {

Quaternion EulerDegrees(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
         glm::angleAxis(r.z, Vector3(0, 0, 1));
}

glm::mat4 Transform::localToWorldMatrix() const {
  // Read from right to left: scale, then turn, then move. With scale 2, no turn and position (5,
  // 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::localEulerAngles() const {
  // Inverse of EulerDegrees (Y * X * Z order).
  const glm::mat3 m = glm::mat3_cast(localRotation_);
  // Rounding can push the matrix entry just past 1, where asin would give NaN; the clamp prevents
  // that.
  const float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
  float y, z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With X near 90 or -90 degrees, Y and Z turn about the same line and cannot be told apart, so
    // Z is taken as 0 and Y carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vector3 degrees = glm::degrees(Vector3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Negative angles are wrapped, so -90 reads as 270.
    if (degrees[i] < 0) degrees[i] += 360.0f;
  }
  return degrees;
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  SetLocalRotation(EulerDegrees(degrees));
}

// The turn is multiplied on the right, so the axis is in the object's own space. It needs a length
// above zero to be normalized.
void Transform::Rotate(const Vector3& axis, float degrees) {
  SetLocalRotation(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  if (glm::length(axis) == 0) return;
  const Quaternion turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // A quarter turn about Y through the origin takes (0, 0, 1) to (1, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from the object's own subtree would close a loop, and the walks up to the root would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Placement and activity depend on the old parent chain, so they are read before Detach breaks
  // it.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const bool wasActive = owner_.activeInHierarchy();
  Detach();
  Engine::HierarchyChanged();
  // A new parent moves whatever is watched at or below, so it always counts.
  ++watchedMoves;
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Only position and rotation are restored. The local scale stays as it was, so under a parent of
  // scale 2 a former root doubles in size.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  owner_.OnHierarchyChanged(wasActive);
}

Transform* Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_) {
    if (child->owner_.name() == childName) return child;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::Detach() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

}  // namespace ringroad
