#include "course/DriveEffects.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {
namespace {

// Starts or stops a looping effect only when it changes, so a running one keeps its particles.
void Run(ParticleSystem* effect, bool on) {
  if (!effect || effect->isPlaying() == on) return;
  on ? effect->Play() : effect->Stop();
}

}  // namespace

void DriveEffects::Reflect(ClassBuilder<DriveEffects>& reg) {
  reg.Field("nitroFlame", &DriveEffects::nitroFlame);
  reg.Field("tyreSmoke", &DriveEffects::tyreSmoke);
  reg.Field("skidMarks", &DriveEffects::skidMarks);
  reg.Field("smokeSpeed", &DriveEffects::smokeSpeed);
  reg.Field("driftSlip", &DriveEffects::driftSlip).Range(0, 100);
  reg.Property("sideSlip", &DriveEffects::sideSlip);
}

float DriveEffects::sideSlip() const {
  const auto* body = GetComponent<Rigidbody>();
  return body ? std::abs(glm::dot(body->velocity(), transform().right())) : 0.0f;
}

void DriveEffects::Update() {
  const auto* vehicle = GetComponent<VehicleController>();
  if (!vehicle) return;
  Run(nitroFlame.Get(), vehicle->nitroActive());
  const bool handbrake = vehicle->input.handbrake && vehicle->currentSpeed > smokeSpeed;
  const bool drift = sideSlip() > driftSlip;
  Run(tyreSmoke.Get(), handbrake || drift);
  MarkGround(*vehicle, handbrake, drift);
}

void DriveEffects::MarkGround(const VehicleController& vehicle, bool handbrake, bool drift) {
  SkidMarks* marks = skidMarks.Get();
  if (!marks) return;
  const int wheels = vehicle.WheelCount();
  // A wheel in the air marks nothing; with them all down, each sits a radius above the ground.
  const bool grounded = vehicle.WheelsOnGround() == wheels;
  const Vector3 down = -transform().up();
  for (int i = 0; i < wheels; ++i) {
    const bool rear = i >= wheels / 2;
    if (grounded && (drift || (handbrake && rear))) {
      marks->Lay(i, vehicle.WheelPose(i).position + down * vehicle.tuning().wheelRadius, -down);
    } else {
      marks->Lift(i);
    }
  }
}

}  // namespace ringroad
