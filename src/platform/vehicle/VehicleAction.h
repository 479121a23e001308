#pragma once

#include <functional>
#include <utility>

#include <BulletDynamics/Dynamics/btActionInterface.h>

namespace ringroad {

// Runs a vehicle's driving inside every Bullet step, after the bodies have moved.
class VehicleAction final : public btActionInterface {
 public:
  explicit VehicleAction(std::function<void(float)> step) : step_(std::move(step)) {}

  void updateAction(btCollisionWorld*, btScalar seconds) override { step_(seconds); }
  void debugDraw(btIDebugDraw*) override {}

 private:
  std::function<void(float)> step_;
};

}  // namespace ringroad
