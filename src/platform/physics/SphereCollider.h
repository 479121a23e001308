#pragma once

#include "platform/physics/Collider.h"

namespace ringroad {

// A ball of `radius` around `center`; a stretched object scales it by its largest axis.
class SphereCollider : public Collider {
  RINGROAD_SUBCLASS(SphereCollider, Collider)

 public:
  static void Reflect(ClassBuilder<SphereCollider>& reg) {
    reg.Field("radius", &SphereCollider::radius).Positive(kMaxColliderSize);
  }

  float radius = 0.5f;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool convex) override;
  bool ShapeChanged() const override { return radius != placedRadius_; }

 private:
  float placedRadius_ = 0;
};

}  // namespace ringroad
