#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btCollisionWorld;

namespace ringroad {

// Finds the ground under a wheel: the nearest solid thing along the ray, looking through
// triggers (Bullet's own caster stops at them and reports nothing) and through the vehicle's own
// chassis.
class VehicleRaycaster final : public btVehicleRaycaster {
 public:
  VehicleRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
      : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld& world_;
  const btCollisionObject& chassis_;
};

}  // namespace ringroad
