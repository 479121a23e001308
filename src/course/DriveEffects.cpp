#include "course/DriveEffects.h"

#include "platform/core/GameObject.h"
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
  reg.Field("smokeSpeed", &DriveEffects::smokeSpeed);
}

void DriveEffects::Update() {
  const auto* vehicle = GetComponent<VehicleController>();
  if (!vehicle) return;
  Run(nitroFlame.Get(), vehicle->nitroActive());
  Run(tyreSmoke.Get(), vehicle->input.handbrake && vehicle->currentSpeed > smokeSpeed);
}

}  // namespace ringroad
