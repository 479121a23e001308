#pragma once

#include <glm/glm.hpp>

#include "platform/core/Transform.h"

namespace ringroad {

// Something that moves a transform in whole steps, such as a physics body, and knows where to
// show it between them.
class DrawnPoseSource {
 public:
  // The world pose to show the transform at this frame; false shows its real pose.
  virtual bool DrawnWorldPose(Vector3& position, Quaternion& rotation) const = 0;

 protected:
  ~DrawnPoseSource() = default;
};

// Where the renderer and cameras show objects: the real pose, except below a transform with a
// pose source, which moves with that source's drawn pose. Game code keeps the real transform.
class DrawnPose {
 public:
  static void Attach(const Transform& transform, const DrawnPoseSource& source);
  static void Detach(const Transform& transform);

  static glm::mat4 LocalToWorld(const Transform& transform);
  static Vector3 Position(const Transform& transform);
  static Quaternion Rotation(const Transform& transform);
  static Vector3 Forward(const Transform& transform) {
    return Rotation(transform) * Vector3(0, 0, 1);
  }
};

}  // namespace ringroad
