#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/DrawnPose.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

// How far a smoothed value moves towards its goal in `seconds`, framerate-independent.
float Approach(float sharpness, float seconds) {
  return 1 - std::exp(-sharpness * seconds);
}

// Seconds-scale easing of the nitro widening, and the gap kept in front of a wall, in metres.
constexpr float kNitroEase = 4;
constexpr float kWallGap = 0.4f;
// The most a slanting wall multiplies that gap by is its inverse.
constexpr float kSlantest = 0.1f;
// A shake dies away at this rate, 1/s, and never exceeds half a metre.
constexpr float kShakeDecay = 10;
constexpr float kMostShake = 0.5f;

}  // namespace

void ChaseCamera::Reflect(ClassBuilder<ChaseCamera>& reg) {
  reg.Property("target", &ChaseCamera::targetRef, &ChaseCamera::SetTargetRef);
  reg.Field("followPlayerCar", &ChaseCamera::followPlayerCar);
  reg.Field("distance", &ChaseCamera::distance);
  reg.Field("height", &ChaseCamera::height);
  reg.Field("fieldOfView", &ChaseCamera::fieldOfView);
  reg.Field("fieldOfViewAtTopSpeed", &ChaseCamera::fieldOfViewAtTopSpeed);
  reg.Field("speedLines", &ChaseCamera::speedLines);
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
  const Vector3 pivot = followedPosition + Vector3(0, lookHeight, 0);
  const Vector3 position =
      ClearOfWalls(pivot, followed, self.position() + (wanted - self.position()) * follow);
  self.SetPosition(position + ShakeOffset(dt));
  const Vector3 lookAt = followedPosition + heading_ * lookAhead + Vector3(0, lookHeight, 0);
  const Vector3 view = lookAt - position;
  if (glm::length(view) > 1e-3f) {
    self.SetRotation(glm::quatLookAtLH(glm::normalize(view), Vector3(0, 1, 0)));
  }
  snap_ = false;
  occluders_.Update(position, pivot, followed, dt);
  ShowNitro(*vehicle, dt);
}

void ChaseCamera::OnDisable() {
  occluders_.Clear();
}

void ChaseCamera::ShowNitro(const VehicleController& vehicle, float dt) {
  const bool burning = vehicle.nitroActive();
  if (ParticleSystem* lines = speedLines.Get(); lines && lines->isPlaying() != burning) {
    burning ? lines->Play() : lines->Stop();
  }
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  const float share = std::clamp(vehicle.currentSpeed / vehicle.tuning().topSpeed, 0.0f, 1.0f);
  nitroShare_ += ((burning ? 1.0f : 0.0f) - nitroShare_) * Approach(kNitroEase, dt);
  camera->fieldOfView =
      fieldOfView + (fieldOfViewAtTopSpeed - fieldOfView) * share + nitroWidening * nitroShare_;
}

void ChaseCamera::Shake(float metres) {
  if (std::isfinite(metres)) shake_ = std::clamp(std::max(shake_, metres), 0.0f, kMostShake);
}

Vector3 ChaseCamera::ShakeOffset(float dt) {
  if (shake_ < 1e-3f) return Vector3(0.0f);
  shakeClock_ += dt;
  shake_ *= std::exp(-kShakeDecay * dt);
  // Unrelated frequencies make a jolt that never repeats, and leave the game's random numbers be.
  const float t = shakeClock_ * 40;
  return shake_ * Vector3(std::sin(t * 1.3f), std::sin(t * 1.7f + 1), std::sin(t * 1.1f + 2));
}

Vector3 ChaseCamera::ClearOfWalls(const Vector3& pivot, const Transform& followed,
                                  const Vector3& wanted) const {
  const Vector3 reach = wanted - pivot;
  const float length = glm::length(reach);
  if (length < 1e-3f) return wanted;
  // The ray runs on past the camera, so a wall just behind it holds it off as one in front does;
  // one that stopped at the camera would miss a wall it barely reached, and the camera would
  // jump between the two every other frame. It looks out for walls as a driver does, past floors,
  // and starts inside the followed vehicle, which is never a wall, so it passes over that.
  const Ray ray{pivot, reach};
  const std::optional<RaycastHit> met = Physics::RaycastFan(
      {&ray, 1}, length + kWallGap / kSlantest, Physics::kAllLayers, false, &followed)[0];
  if (!met) return wanted;
  const RaycastHit& hit = *met;
  // Only what stands still draws the camera in; passing cars would make it jump.
  if (hit.rigidbody) return wanted;
  // The gap is kept off the wall's face, so a ray that meets a wall at a slant draws the camera
  // in further and the near plane never cuts into the wall.
  const float facing = std::max(-glm::dot(reach / length, hit.normal), kSlantest);
  return pivot + reach * (std::clamp(hit.distance - kWallGap / facing, 0.0f, length) / length);
}

}  // namespace ringroad
