#pragma once

#include "platform/physics/Collider.h"

namespace ringroad {

// A capsule of total `height` (end caps included) along local axis `direction` (0 X, 1 Y, 2 Z).
class CapsuleCollider : public Collider {
  RINGROAD_SUBCLASS(CapsuleCollider, Collider)

 public:
  static void Reflect(ClassBuilder<CapsuleCollider>& reg) {
    reg.Field("radius", &CapsuleCollider::radius).Positive(kMaxColliderSize);
    reg.Field("height", &CapsuleCollider::height).Positive(kMaxColliderSize);
  }

  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convex) override;
  bool ShapeChanged() const override {
    return radius != placed_[0] || height != placed_[1] || direction != placedDirection_;
  }

 private:
  float placed_[2] = {0, 0};
  int placedDirection_ = -1;
};

}  // namespace ringroad
