#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/PlacementWatch.h"
#include "platform/physics/WorldPose.h"

class btCollisionObject;
class btCollisionShape;

namespace ringroad {

class PhysicsWorld;
class Rigidbody;

// Metres: the largest shape a course has is a 120 m ground; a kilometre and more is a slip.
inline constexpr double kMaxColliderSize = 10'000;

// A shape on a scene object. Solid colliders move with the nearest Rigidbody at or above their
// object, or stand still without one; a trigger reports what enters it and stops nothing. Changed
// sizes, centre and trigger switch take effect at the next step (the collider leaves and enters
// anew); scale and parent are read when it enters the world.
class Collider : public Component {
  RINGROAD_CLASS(Collider)

 public:
  static void Reflect(ClassBuilder<Collider>& reg) {
    reg.Field("isTrigger", &Collider::isTrigger);
    reg.Field("center", &Collider::center);
  }

  Collider();
  ~Collider() override;

  bool isTrigger = false;
  Vector3 center{0.0f};

  // The body this collider moves with; null for a static collider or one outside the world.
  Rigidbody* attachedRigidbody() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape for an object of world scale `scale`, centred on its origin; `convex` when it moves
  // with a body, since bodies only carry convex shapes.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convex) = 0;
  // Whether the sizes differ from those the last CreateShape used.
  virtual bool ShapeChanged() const = 0;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  // A collision object of its own, for a static collider or a trigger.
  void CreateObject(bool moving);
  bool Outdated() const;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  Rigidbody* body_ = nullptr;
  Pose objectPose_;                 // where the own object was last put
  PlacementWatch objectPoseWatch_;  // when objectPose_ needs working out again
  Vector3 placedCenter_{0.0f};
  bool placedTrigger_ = false;
  bool placed_ = false;
};

}  // namespace ringroad
