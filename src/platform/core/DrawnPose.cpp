#include "platform/core/DrawnPose.h"

#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

namespace ringroad {
namespace {

std::unordered_map<const Transform*, const DrawnPoseSource*>& Sources() {
  static std::unordered_map<const Transform*, const DrawnPoseSource*> sources;
  return sources;
}

// The rigid move from a transform's real pose to its drawn one: about `from`, turned by `turn`,
// then carried to `to`.
struct Correction {
  Vector3 from{0.0f};
  Quaternion turn{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 to{0.0f};
};

// The correction of the nearest transform with a pose source at or above `transform`; none when
// everything above it is drawn where it is.
Correction CorrectionAbove(const Transform& transform) {
  const auto& sources = Sources();
  if (sources.empty()) return {};
  for (const Transform* t = &transform; t; t = t->parent()) {
    const auto found = sources.find(t);
    if (found == sources.end()) continue;
    Vector3 position;
    Quaternion rotation;
    if (!found->second->DrawnWorldPose(position, rotation)) return {};
    return {t->position(), rotation * glm::inverse(t->rotation()), position};
  }
  return {};
}

}  // namespace

void DrawnPose::Attach(const Transform& transform, const DrawnPoseSource& source) {
  Sources()[&transform] = &source;
}

void DrawnPose::Detach(const Transform& transform) {
  Sources().erase(&transform);
}

glm::mat4 DrawnPose::LocalToWorld(const Transform& transform) {
  const Correction c = CorrectionAbove(transform);
  const glm::mat4 real = transform.localToWorldMatrix();
  if (c.from == c.to && c.turn == Quaternion(1, 0, 0, 0)) return real;
  return glm::translate(glm::mat4(1.0f), c.to) * glm::mat4_cast(c.turn) *
         glm::translate(glm::mat4(1.0f), -c.from) * real;
}

Vector3 DrawnPose::Position(const Transform& transform) {
  const Correction c = CorrectionAbove(transform);
  return c.to + c.turn * (transform.position() - c.from);
}

Quaternion DrawnPose::Rotation(const Transform& transform) {
  return CorrectionAbove(transform).turn * transform.rotation();
}

}  // namespace ringroad
