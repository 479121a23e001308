#pragma once

#include <cstdint>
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

// How many rays the queries below were asked to cast, and how far in all.
struct RayTally {
  std::uint64_t rays = 0;
  double metres = 0;
};

// Questions about the current physics world's colliders. `layerMask` selects objects' layers
// by bit; triggers count unless told otherwise.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;

  // Every collider whose shape reaches into the ball; static solid colliders (walls, ground)
  // count unless told otherwise, and then cost nothing to pass over.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              int layerMask = kAllLayers, bool hitStatic = true);
  // The nearest collider along the ray within `maxDistance`; `direction` need not be unit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask = kAllLayers, bool hitTriggers = true);
  // Every collider along the ray within `maxDistance`, the nearest first, but for what sits at or
  // below `passOver`, which is passed over as RaycastFan passes over it.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask = kAllLayers,
                                            bool hitTriggers = true,
                                            const Transform* passOver = nullptr);
  // Each ray's nearest hit, as Raycast finds it, with the world brought up to date once for all.
  static std::vector<std::optional<RaycastHit>> RaycastEach(std::span<const Ray> rays,
                                                            float maxDistance,
                                                            int layerMask = kAllLayers,
                                                            bool hitTriggers = true);
  // What a driver sees: each ray's nearest hit as RaycastEach finds it, but from one broadphase
  // query for the whole fan and with boxes met exactly, which costs far less. The two differ only
  // where Bullet errs: its iterative cast calls a ray within a centimetre of a box a hit, and on a
  // box a hundred metres long its hits drift by centimetres. The floor is left out: static
  // colliders flatter than a kerb stop no car, and drivers look out for walls and cars. What sits
  // at or below `passOver` is passed over before its shapes are tested: a ray that starts inside a
  // shape, as one from within a vehicle does, costs Bullet the most and meets nothing.
  static std::vector<std::optional<RaycastHit>> RaycastFan(std::span<const Ray> rays,
                                                           float maxDistance,
                                                           int layerMask = kAllLayers,
                                                           bool hitTriggers = true,
                                                           const Transform* passOver = nullptr);

  // Every ray asked of the queries since the program started, so a benchmark can cast as many.
  static RayTally raysCast();
};

}  // namespace ringroad
