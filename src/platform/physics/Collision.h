#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch, seen from the side that receives the callback.
struct ContactPoint {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // points from the other collider towards this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0;  // negative while the colliders overlap
};

// A pair of colliders that started touching, told to one side about the other.
struct Collision {
  GameObject* gameObject = nullptr;  // the other body's object, or the other collider's if static
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity{0.0f};  // the other's velocity minus this one's, just before impact
};

}  // namespace ringroad
