#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/OccluderFade.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

// Follows a vehicle from behind and above, swinging round smoothly as it turns, widening the
// Camera's field of view with speed and more while nitro burns (with speed lines rushing past),
// drawing in before a wall rather than looking through it, and drawing see-through whatever
// still comes between it and the vehicle. Without a target it stays where it is.
class ChaseCamera : public Component {
  RINGROAD_CLASS(ChaseCamera)

 public:
  static void Reflect(ClassBuilder<ChaseCamera>& reg);

  bool followPlayerCar = false;  // without a target, take up the active player's car
  float distance = 6.5f;         // behind the target
  float height = 2.4f;           // above the target
  float lookAhead = 4;           // how far ahead of the target the camera looks
  float lookHeight = 0.8f;
  float followSharpness = 8;   // 1/s: how quickly the camera closes on its place
  float turnSharpness = 3.5f;  // 1/s: how quickly it swings behind a turning target
  float fieldOfView = 60;      // degrees at a standstill
  float fieldOfViewAtTopSpeed = 74;
  float nitroWidening = 9;         // degrees more while nitro burns
  Ref<ParticleSystem> speedLines;  // streaks played while nitro burns

  VehicleController* target() const { return target_.Get(); }
  // A new target is taken up at once, without a swoop; null leaves the camera where it is.
  void SetTarget(VehicleController* vehicle);
  // Shakes the view by up to `metres`, dying away within a third of a second; a stronger shake
  // takes over a weaker one.
  void Shake(float metres);

  void LateUpdate() override;
  void OnDisable() override;

 private:
  Ref<VehicleController> targetRef() const { return target_; }
  void SetTargetRef(Ref<VehicleController> vehicle) { SetTarget(vehicle.Get()); }

  Ref<VehicleController> target_;
  // Where the camera may stand on the way from the vehicle to `wanted`: short of any wall.
  Vector3 ClearOfWalls(const Vector3& pivot, const Transform& followed,
                       const Vector3& wanted) const;
  Vector3 ShakeOffset(float dt);
  void ShowNitro(const VehicleController& vehicle, float dt);

  Vector3 heading_{0.0f, 0.0f, 1.0f};
  float nitroShare_ = 0;  // of the nitro widening, eased in and out
  float shake_ = 0;       // metres, dying away
  float shakeClock_ = 0;
  bool snap_ = true;
  OccluderFade occluders_;
};

}  // namespace ringroad
