#pragma once

#include <functional>

#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/WorldPose.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleInput.h"
#include "platform/vehicle/VehicleTuning.h"

class btRaycastVehicle;

namespace ringroad {

class PhysicsWorld;
class Rigidbody;
class VehicleAction;
class VehicleRaycaster;

// Drives the Rigidbody on its object as a Bullet raycast vehicle: four wheels, or two kept
// upright by the controller. Whoever drives writes `input`; the controller reads it at every
// physics step, so a run depends only on the inputs and the step length. Its origin is the
// centre of mass; wheels hang below it as the tuning says.
class VehicleController : public Component {
  RINGROAD_CLASS(VehicleController)

 public:
  static void Reflect(ClassBuilder<VehicleController>& reg);

  VehicleController();
  ~VehicleController() override;

  // For drivers.
  VehicleInput input;
  bool canControl = true;  // false: the vehicle coasts whatever the input says

  // For those who watch the vehicle; written at every physics step.
  float currentSpeed = 0;  // km/h in any direction
  // km/h going into the last physics step: the speed a crash found in that step was driven at.
  float impactSpeed() const;
  float nitro = 100;  // 0..100, drains while used and refills slowly

  // Set by the scene.
  bool isPlayerCar = false;
  Ref<Image> nitroBar;  // the player's car keeps its fill at nitro / 100
  // The game may hold every nitro bar still; an empty gate lets them follow.
  static inline std::function<bool()> nitroBarShown;
  Ref<AudioSource> engineSound;
  std::vector<Ref<GameObject>> wheelVisuals;  // follow the wheels, in the order WheelCount gives
  // The engine sound's range, taken from the tuning; all 0 silences it.
  float minEngineSoundPitch = 0;
  float maxEngineSoundPitch = 0;
  float minEngineSoundVolume = 0;
  float maxEngineSoundVolume = 0;

  // A tuning that Validate accepts; the wheels are rebuilt to it.
  void SetTuning(const VehicleTuning& tuning);
  const VehicleTuning& tuning() const { return tuning_; }

  float forwardSpeed() const { return forwardSpeed_; }  // km/h, negative when reversing
  float revs() const { return revs_; }                  // 0 idle .. 1
  bool nitroActive() const { return nitroActive_; }
  int WheelCount() const;  // 4 front-left, front-right, rear-left, rear-right; 2 front, rear
  int WheelsOnGround() const;
  bool IsUpsideDown() const;
  // Where wheel `index` is now, spinning and steered.
  Pose WheelPose(int index) const;
  // For layers that mirror the vehicle, such as benchmarks; null until the vehicle is built.
  const btRaycastVehicle* raycastVehicle() const { return vehicle_.get(); }

  void SetEngineSoundEnabled(bool enabled);
  bool engineSoundEnabled() const { return soundEnabled_; }

  // Every active, enabled vehicle, in the order they were enabled.
  static const std::vector<VehicleController*>& Enabled();
  // The first active vehicle marked as the player's; null when none is.
  static VehicleController* ActivePlayerCar();

  // The rescue that always works: upright where it stands, a little raised, at rest.
  void ResetUpright();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // The input as scripts see it.
  float throttle() const { return input.throttle; }
  void SetThrottle(float value) { input.throttle = value; }
  float brake() const { return input.brake; }
  void SetBrake(float value) { input.brake = value; }
  float steer() const { return input.steer; }
  void SetSteer(float value) { input.steer = value; }
  bool nitroPressed() const { return input.nitro; }
  void SetNitroPressed(bool value) { input.nitro = value; }

  void Build(PhysicsWorld& world);
  void FixedUpdate(float dt);
  void Steer(const VehicleInput& in, float dt);
  void Drive(const VehicleInput& in, float dt);
  void Stabilise(float dt);

  VehicleTuning tuning_;
  Rigidbody* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;     // the world the action is in
  PhysicsWorld* builtFor_ = nullptr;  // the world the wheels cast their rays in
  std::unique_ptr<VehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  std::unique_ptr<VehicleAction> action_;
  bool rebuild_ = true;
  float forwardSpeed_ = 0;
  float steer_ = 0;
  float revs_ = 0;
  float appliedThrottle_ = 0;
  bool nitroActive_ = false;
  bool soundEnabled_ = true;
};

}  // namespace ringroad
