#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider moves with, if any
};

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // need not be unit
};

// Questions about the current physics world's colliders. `layerMask` selects objects' layers
// by bit; triggers count unless told otherwise.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;

  // Every collider whose shape reaches into the ball.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              int layerMask = kAllLayers);
  // The nearest collider along the ray within `maxDistance`; `direction` need not be unit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask = kAllLayers, bool hitTriggers = true);
  // Every collider along the ray within `maxDistance`, the nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask = kAllLayers,
                                            bool hitTriggers = true);
  // Each ray's nearest hit, as Raycast finds it, with the world brought up to date once for all.
  static std::vector<std::optional<RaycastHit>> RaycastEach(std::span<const Ray> rays,
                                                            float maxDistance,
                                                            int layerMask = kAllLayers,
                                                            bool hitTriggers = true);
};

}  // namespace ringroad
