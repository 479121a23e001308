#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace ringroad {

// What the driving shows behind a car: a flame from the exhaust while nitro burns, and tyre
// smoke while the handbrake slides it.
class DriveEffects : public Component {
  RINGROAD_CLASS(DriveEffects)

 public:
  static void Reflect(ClassBuilder<DriveEffects>& reg);

  Ref<ParticleSystem> nitroFlame;
  Ref<ParticleSystem> tyreSmoke;
  float smokeSpeed = 15;  // km/h above which the handbrake smokes

  void Update() override;
};

}  // namespace ringroad
