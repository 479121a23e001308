#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// An explosion: just after it appears it throws every body within its radius, and its scene
// events can fail the level a second after the blast.
class smootheffect : public Component {
  RINGROAD_CLASS(smootheffect)

 public:
  static void Reflect(ClassBuilder<smootheffect>& reg);

  static constexpr float kDelay = 0.01f;
  static constexpr float kUpwardsModifier = 200;
  static constexpr float kFailDelay = 1;

  float radius = 5;
  float power = 10;

  void Start() override;
  void wait();
  void ok();
  void ok1();
};

}  // namespace ringroad
