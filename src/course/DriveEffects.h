#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkidMarks.h"

namespace ringroad {

class VehicleController;

// What the driving shows behind a car: a flame from the exhaust while nitro burns, and tyre
// smoke and skid marks while it slides: the rear wheels under the handbrake, every wheel on the
// ground in a drift.
class DriveEffects : public Component {
  RINGROAD_CLASS(DriveEffects)

 public:
  static void Reflect(ClassBuilder<DriveEffects>& reg);

  Ref<ParticleSystem> nitroFlame;
  Ref<ParticleSystem> tyreSmoke;
  Ref<SkidMarks> skidMarks;
  float smokeSpeed = 15;  // km/h above which the handbrake smokes and marks the ground
  float driftSlip = 4;    // m/s of sideways slide above which every tyre smokes and marks it

  // Metres a second the car slides sideways, whatever way it points.
  float sideSlip() const;
  void Update() override;

 private:
  void MarkGround(const VehicleController& vehicle, bool handbrake, bool drift);
};

}  // namespace ringroad
