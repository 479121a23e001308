#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace ringroad {

// Sparks where a hard hit lands, more the harder it is, and a short shake of the chase camera
// scaled by the impact speed.
class CrashSparks : public Component {
  RINGROAD_CLASS(CrashSparks)

 public:
  static void Reflect(ClassBuilder<CrashSparks>& reg);
  // Bounds applied where read.
  static constexpr int kMostSparks = 60;

  Ref<ParticleSystem> sparks;
  float minimumSpeed = 6;       // m/s of closing speed below which a knock shows nothing
  float sparksPerSpeed = 2;     // sparks for each m/s above it
  float shakePerSpeed = 0.02f;  // metres of camera shake for each m/s above it

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ringroad
