#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"

namespace ringroad {

// Spins its object upright about the world's up axis by a step per frame that a curve sets
// over time.
class Rotator : public Component {
  RINGROAD_CLASS(Rotator)

 public:
  static void Reflect(ClassBuilder<Rotator>& reg);

  AnimationCurve curve;
  float speed = 0;
  float time = 0;

  void Update() override;
};

}  // namespace ringroad
