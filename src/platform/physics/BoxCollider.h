#pragma once

#include "platform/physics/Collider.h"

namespace ringroad {

// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
  RINGROAD_SUBCLASS(BoxCollider, Collider)

 public:
  static void Reflect(ClassBuilder<BoxCollider>& reg) {
    reg.Field("size", &BoxCollider::size).Positive(kMaxColliderSize);
  }

  Vector3 size{1.0f};

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convex) override;
  bool ShapeChanged() const override { return size != placedSize_; }

 private:
  Vector3 placedSize_{0.0f};
};

}  // namespace ringroad
