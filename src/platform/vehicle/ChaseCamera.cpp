#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/DrawnPose.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

// How far a smoothed value moves towards its goal in `seconds`, framerate-independent.
float Approach(float sharpness, float seconds) {
  return 1 - std::exp(-sharpness * seconds);
}

}  // namespace

void ChaseCamera::Reflect(ClassBuilder<ChaseCamera>& reg) {
  reg.Property("target", &ChaseCamera::targetRef, &ChaseCamera::SetTargetRef);
  reg.Field("followPlayerCar", &ChaseCamera::followPlayerCar);
  reg.Field("distance", &ChaseCamera::distance);
  reg.Field("height", &ChaseCamera::height);
  reg.Field("fieldOfView", &ChaseCamera::fieldOfView);
  reg.Field("fieldOfViewAtTopSpeed", &ChaseCamera::fieldOfViewAtTopSpeed);
}

void ChaseCamera::SetTarget(VehicleController* vehicle) {
  target_ = vehicle;
  snap_ = true;
}

void ChaseCamera::LateUpdate() {
  if (!target_ && followPlayerCar) SetTarget(VehicleController::ActivePlayerCar());
  VehicleController* vehicle = target_.Get();
  if (!vehicle) return;
  const Transform& followed = vehicle->transform();
  const float dt = Time::deltaTime;

  // The camera keeps to the vehicle's heading on the ground, whatever its pitch and roll, and
  // follows it where it is drawn, so the two move together smoothly between physics steps.
  const Vector3 followedPosition = DrawnPose::Position(followed);
  Vector3 heading = DrawnPose::Forward(followed);
  heading.y = 0;
  if (glm::length(heading) > 1e-3f) {
    heading = glm::normalize(heading);
    const float turn = snap_ ? 1.0f : Approach(turnSharpness, dt);
    const Vector3 blended = heading_ + (heading - heading_) * turn;
    if (glm::length(blended) > 1e-3f) heading_ = glm::normalize(blended);
  }
  const Vector3 wanted = followedPosition - heading_ * distance + Vector3(0, height, 0);
  const float follow = snap_ ? 1.0f : Approach(followSharpness, dt);
  Transform& self = transform();
  const Vector3 position = self.position() + (wanted - self.position()) * follow;
  self.SetPosition(position);
  const Vector3 lookAt = followedPosition + heading_ * lookAhead + Vector3(0, lookHeight, 0);
  const Vector3 view = lookAt - position;
  if (glm::length(view) > 1e-3f) {
    self.SetRotation(glm::quatLookAtLH(glm::normalize(view), Vector3(0, 1, 0)));
  }
  snap_ = false;

  if (Camera* camera = GetComponent<Camera>()) {
    const float share = std::clamp(vehicle->currentSpeed / vehicle->tuning().topSpeed, 0.0f, 1.0f);
    camera->fieldOfView = fieldOfView + (fieldOfViewAtTopSpeed - fieldOfView) * share;
  }
}

}  // namespace ringroad
